/*
 * Keeps tickets, potions, dungeon progress and unit upgrades in the one record that GetDungeonData
 * returns, and stores it whole after each change. Currency changes go through SaveCurrency, which
 * also signals them, while upgrades send their own signal. Lookups of waves and tiers leave the
 * record alone, but those of upgrades add what is missing.
 */
#include "save/session_dungeon.h"

#include "framework/game_signals.h"
#include "save/entries.h"
#include "save/session_records.h"

namespace SessionPref {
namespace {

// Stops at the ends of the range instead of wrapping.
int Sum(int a, int b) { return RoundToInt(static_cast<double>(a) + b); }

// Stores before it signals, so that a listener sees an amount that is already saved.
void SaveCurrency() {
    SaveDungeonData();
    GameSignals::OnChangeDungeonCurrency.Dispatch();
}

// Saves only when the size shows that an entry was added, so repeated reads cost no write. The
// reference points into the vector and is lost when the list grows again.
template <class Entry, class Key>
Entry& FindOrStoreEntry(std::vector<Entry>& list, Key Entry::*member, Key key) {
    const std::size_t sizeBefore = list.size();
    Entry& entry = FindOrAddEntry(list, member, key);
    if (list.size() != sizeBefore) SaveDungeonData();
    return entry;
}

DungeonUpgradePref& UnitUpgrades(AllyType unit) {
    return FindOrStoreEntry(GetDungeonData().DungeonUpgradePrefs, &DungeonUpgradePref::UnitType, unit);
}

DungeonUpgradeStatPref& StatUpgrade(AllyType unit, TagType stat) {
    // For a new unit this adds and saves twice: first the unit's entry, then the stat inside it.
    return FindOrStoreEntry(UnitUpgrades(unit).Stats, &DungeonUpgradeStatPref::Type, stat);
}

}  // namespace

int GetPotion() { return GetDungeonData().Potion; }

void AddPotion(int value) {
    GetDungeonData().Potion = Sum(GetPotion(), value);
    SaveCurrency();
}

// A negative free count lowers the total: -1 free and 5 accumulated make 4.
int GetTicket() { return Sum(GetDungeonData().TicketFree, GetDungeonData().TicketAccumulated); }

void SubTicket(int value) {
    DungeonData& data = GetDungeonData();
    // The fee is never split. With 1 free, 5 accumulated and a fee of 2, the free count becomes -1
    // and the accumulated stays 5. If neither count is above 0 nothing is taken, though the save
    // and the signal still follow.
    if (data.TicketFree > 0) {
        data.TicketFree -= value;
    } else if (data.TicketAccumulated > 0) {
        data.TicketAccumulated -= value;
    }
    SaveCurrency();
}

void AddTicketAccumulated(int value) {
    GetDungeonData().TicketAccumulated = Sum(GetDungeonData().TicketAccumulated, value);
    SaveCurrency();
}

std::vector<DungeonWavePref> GetDungeonLevelPrefs() { return GetDungeonData().DungeonWavePrefs; }

void SetDungeonLevelPrefs(std::vector<DungeonWavePref> waves) {
    GetDungeonData().DungeonWavePrefs = std::move(waves);
    SaveDungeonData();
}

std::optional<DungeonWavePref> GetDungeonLevelPref(int index) {
    const DungeonWavePref* wave = FindEntry(GetDungeonData().DungeonWavePrefs, &DungeonWavePref::Index, index);
    // Hands out a copy, so a change to it has to come back through SetDungeonLevelPref.
    return wave ? std::optional(*wave) : std::nullopt;
}

void SetDungeonLevelPref(DungeonWavePref data) {
    // Overwrites the entry with the same Index, or adds one if there is none.
    FindOrAddEntry(GetDungeonData().DungeonWavePrefs, &DungeonWavePref::Index, data.Index) = data;
    SaveDungeonData();
}

float GetBattleMoneyDungeon() { return GetDungeonData().BattleMoneyDungeon; }

void SetBattleMoneyDungeon(float money) {
    GetDungeonData().BattleMoneyDungeon = money;
    SaveDungeonData();
}

int GetTierDungeon(int index) {
    const DungeonTierPref* tier = FindEntry(GetDungeonData().DungeonTierPrefs, &DungeonTierPref::Index, index);
    return tier ? tier->CurrentTier : 0;
}

void NextTierDungeon(int index) {
    // The first clear creates the entry at 0 and leaves it at 1.
    FindOrAddEntry(GetDungeonData().DungeonTierPrefs, &DungeonTierPref::Index, index).CurrentTier += 1;
    SaveDungeonData();
}

std::vector<DungeonUpgradePref> GetDungeonUpgradePrefs() { return GetDungeonData().DungeonUpgradePrefs; }
DungeonUpgradePref GetDungeonUpgradePref(AllyType unit) { return UnitUpgrades(unit); }
DungeonUpgradeStatPref GetDungeonUpgradeStatPref(AllyType unit, TagType stat) { return StatUpgrade(unit, stat); }

void UpgradeDungeonStat(AllyType unit, TagType stat) {
    // A missing stat starts at level 0 and ends at 1. The save below is needed even if the lookup
    // has just saved, since that happened before the level rose.
    StatUpgrade(unit, stat).Level += 1;
    SaveDungeonData();
    GameSignals::OnUpgradeDungeon.Dispatch();
}

}  // namespace SessionPref
