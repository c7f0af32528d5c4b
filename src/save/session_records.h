#pragma once

#include "engine/platform/calendar.h"
#include "save/records.h"

// Loading and storing the six records, and the change of day.
namespace SessionPref {

// Reads or creates the records, applies the resets of a new local day, and starts a fresh run state.
// Any other operation runs it first if nobody has, so that defaults can never be stored over a save.
void InitData();

CurrentData& GetCurrentData();
DungeonData& GetDungeonData();
CardShopPref& GetCardShopData();
RewardProgressPref& GetRewardProgressData();
UnlockFeatureStatePref& GetUnlockFeatureData();
BlessingFreeState& GetBlessingFreeState();

void SaveData();
void SaveDungeonData();
void SaveCardShopData();
void SaveRewardProgressData();
void SaveUnlockFeatureData();
void SaveBlessingFreeData();

DateTime GetLastDateOpen();
void SaveLastDateOpen();
bool IsPassLastDate();
void ResetDefaultDataNewDate();

// Replaces the whole player record by a new one.
void ResetTutorialStep();
// For debugging: forgets the player, dungeon and reward-track records and the run, in memory only.
void ClearData();

}  // namespace SessionPref
