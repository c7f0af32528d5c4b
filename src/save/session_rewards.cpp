/*
 * Answers what the player has bought, claimed or used up, and records it when that changes. A
 * change is made in place, in a record handed out by reference, and then stored by the save call
 * of that same record. Where the rest of the game is told, the notice comes last, so a listener
 * reads the new state.
 */
#include "save/session_rewards.h"

#include "framework/game_signals.h"
#include "framework/observer.h"
#include "save/entries.h"
#include "save/session_records.h"

namespace SessionPref {
namespace {

// `claims` must be a list inside the player record, since SaveData is what stores it; a list of
// another record would not be written here.
void SaveClaim(std::vector<int>& claims, int id) {
    claims.push_back(id);
    SaveData();
    Observer::Notify(ObserverKey::ON_GET_DAILY_REWARD);
}

// Returns a reference into the blessing record, so that UseFreeBlessing can set the flag through
// it. Any type other than BlockDamage and CashObtain ends at the crown flag, which a new type
// would share until it gets a line here.
bool& FreeUseFlag(BlessingType type) {
    BlessingFreeState& state = GetBlessingFreeState();
    if (type == BlessingType::BlockDamage) return state.IsUseFreeBlockDamage;
    return type == BlessingType::CashObtain ? state.IsUseFreeCashObtained : state.IsUseFreeCrownObtained;
}

}  // namespace

std::vector<int> GetPackPurchareds() { return GetCurrentData().PackPurchareds; }
bool IsPurchared(int id) { return Contains(GetCurrentData().PackPurchareds, id); }

void AddPackPurchared(int id) {
    // A pack counts once: a second purchase of the same id neither grows the list nor saves.
    if (IsPurchared(id)) return;
    GetCurrentData().PackPurchareds.push_back(id);
    SaveData();
}

int GetTurnFreeGem() { return GetCurrentData().TurnFreeGem; }
// Goes through SetTurnFreeGem, so the new count is stored and announced too: 3 turns and a step of
// 1 store 2.
void SubTurnFreeGem(int step) { SetTurnFreeGem(GetTurnFreeGem() - step); }

void SetTurnFreeGem(int value) {
    GetCurrentData().TurnFreeGem = value;
    SaveData();
    GameSignals::OnChangeTurnFreeGem.Dispatch();
}

float GetCrownScale() { return GetCurrentData().CrownScale; }

void SetCrownScale(float scale) {
    GetCurrentData().CrownScale = scale;
    SaveData();
}

bool IsRemoveAds() { return GetCurrentData().IsRemoveAds; }

void ActiveRemoveAds() {
    GetCurrentData().IsRemoveAds = true;
    SaveData();
}

int GetTotalDayOpen() { return GetCurrentData().TotalDayOpen; }
bool IsDailyRewardClaimed(int id) { return Contains(GetCurrentData().DailyRewardsClaimed, id); }
bool IsAttendanceRewardClaimed(int id) { return Contains(GetCurrentData().AttendanceRewardsClaimed, id); }
void SaveDailyRewardClaimed(int id) { SaveClaim(GetCurrentData().DailyRewardsClaimed, id); }
void SaveAttendanceRewardClaimed(int id) { SaveClaim(GetCurrentData().AttendanceRewardsClaimed, id); }

bool IsRewardProgressClaimed(int index) { return Contains(GetRewardProgressData().indexRewardClaimed, index); }

void AddIndexRewardClaimed(int index) {
    GetRewardProgressData().indexRewardClaimed.push_back(index);
    SaveRewardProgressData();
    GameSignals::OnClaimRewardProgress.Dispatch();
}

bool IsUnlockFeature(RewardProgress feature) { return Contains(GetUnlockFeatureData().unlockFeatures, feature); }

void AddUnlockFeature(RewardProgress feature) {
    GetUnlockFeatureData().unlockFeatures.push_back(feature);
    SaveUnlockFeatureData();
}

bool IsUseFreeBlessing(BlessingType type) { return FreeUseFlag(type); }
bool IsUseFreeBlessingBlockDamage() { return IsUseFreeBlessing(BlessingType::BlockDamage); }
bool IsUseFreeBlessingCashObtained() { return IsUseFreeBlessing(BlessingType::CashObtain); }
bool IsUseFreeBlessingCrownObtained() { return IsUseFreeBlessing(BlessingType::CrownObtain); }

void UseFreeBlessing(BlessingType type) {
    FreeUseFlag(type) = true;
    SaveBlessingFreeData();
    GameSignals::OnUseFreeBlessing.Dispatch(type);
}

void UseFreeBlessingBlockDamage() { UseFreeBlessing(BlessingType::BlockDamage); }
void UseFreeBlessingCashObtained() { UseFreeBlessing(BlessingType::CashObtain); }
void UseFreeBlessingCrownObtained() { UseFreeBlessing(BlessingType::CrownObtain); }

}  // namespace SessionPref
