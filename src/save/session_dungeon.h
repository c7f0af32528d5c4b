#pragma once

#include <optional>

#include "save/records.h"

// Tickets, potions, the progress in each dungeon, and the permanent upgrades of each unit kind.
namespace SessionPref {

int GetPotion();
void AddPotion(int value);
int GetTicket();
// While a free ticket is left the whole fee comes from the free ones, which may go below 0.
void SubTicket(int value);
void AddTicketAccumulated(int value);

std::vector<DungeonWavePref> GetDungeonLevelPrefs();
void SetDungeonLevelPrefs(std::vector<DungeonWavePref> waves);
std::optional<DungeonWavePref> GetDungeonLevelPref(int index);
void SetDungeonLevelPref(DungeonWavePref data);
float GetBattleMoneyDungeon();
void SetBattleMoneyDungeon(float money);
int GetTierDungeon(int index);
void NextTierDungeon(int index);

std::vector<DungeonUpgradePref> GetDungeonUpgradePrefs();
// These two create and store an entry that is missing.
DungeonUpgradePref GetDungeonUpgradePref(AllyType unit);
DungeonUpgradeStatPref GetDungeonUpgradeStatPref(AllyType unit, TagType stat);
void UpgradeDungeonStat(AllyType unit, TagType stat);

}  // namespace SessionPref
