#pragma once

#include <vector>

#include "framework/enums.h"

// What the player has been granted or has claimed: shop, daily rewards, reward track, features, free blessings.
namespace SessionPref {

std::vector<int> GetPackPurchareds();
bool IsPurchared(int id);
void AddPackPurchared(int id);
int GetTurnFreeGem();
void SubTurnFreeGem(int step);
void SetTurnFreeGem(int value);
float GetCrownScale();
void SetCrownScale(float scale);
bool IsRemoveAds();
void ActiveRemoveAds();

int GetTotalDayOpen();
bool IsDailyRewardClaimed(int id);
bool IsAttendanceRewardClaimed(int id);
void SaveDailyRewardClaimed(int id);
void SaveAttendanceRewardClaimed(int id);

bool IsRewardProgressClaimed(int index);
void AddIndexRewardClaimed(int index);
bool IsUnlockFeature(RewardProgress feature);
// Tells nobody: the reward track announces the feature once its logo has landed.
void AddUnlockFeature(RewardProgress feature);

bool IsUseFreeBlessing(BlessingType type);
bool IsUseFreeBlessingBlockDamage();
bool IsUseFreeBlessingCashObtained();
bool IsUseFreeBlessingCrownObtained();
void UseFreeBlessing(BlessingType type);
void UseFreeBlessingBlockDamage();
void UseFreeBlessingCashObtained();
void UseFreeBlessingCrownObtained();

}  // namespace SessionPref
