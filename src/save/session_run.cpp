/*
 * Reads and changes the state of the running battle, which lives in two objects that GetInGameData
 * and GetBuffInGame hand out by reference. Setters write straight into them, and some then send a
 * notice or pass the value on to the engine; the clearing functions do neither. The figures of
 * each unit kind sit in a list with one entry a kind: AddStatisticBattle puts a kind in, and
 * whatever goes through StatisticOf needs it there already.
 */
#include "save/session_run.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/core/names.h"
#include "engine/scene/time.h"
#include "framework/game_signals.h"
#include "framework/observer.h"
#include "save/entries.h"
#include "save/session_player.h"

namespace SessionPref {
namespace {

using Kind = StatisticBattles::value_type;

Kind* FindKind(AllyType type) { return FindEntry(GetInGameData().staticBattles, &Kind::first, type); }

// Gives the entry itself and not a copy, which lets the two setters below assign through it.
StatisticBattle& StatisticOf(AllyType type) {
    Kind* kind = FindKind(type);
    if (!kind) throw std::out_of_range(fmt::format("{} is not in the run", EnumName(type)));
    return kind->second;
}

}  // namespace

// Replaces chapter, dungeon and army together. The buffs are a separate object, so they stay as
// they were.
void SetInGameData(InGameData data) { GetInGameData() = std::move(data); }

void ClearSaveData() {
    InGameData& run = GetInGameData();
    run.currentLevel = 0;
    run.currentMoney = 0;
    run.totalCrownArchie = 0;
    // Resets the recorded speed alone; SetGameSpeed is the one that changes the engine's scale
    // with it.
    run.currentGameSpeed = 1;
    ClearDungeonData();
    ResetBuffBattle();
}

void ClearDungeonData() {
    InGameData& run = GetInGameData();
    run.allyObjects.clear();
    run.staticBattles.clear();
    run.totalArcherAlly = 0;
}

int GetCurrentChapter() { return GetInGameData().currentStage; }
void SetCurrentStage(int chapter) { GetInGameData().currentStage = chapter; }

void StepChapter(int step) {
    GetInGameData().currentStage += step;
    GameSignals::OnChangeChapter.Dispatch();
}

int GetCurrentLevel() { return GetInGameData().currentLevel; }
void SetCurrentLevel(int level) { GetInGameData().currentLevel = level; }

void NextLevel() {
    const int chapter = GetCurrentChapter();
    // The level goes up before the comparison, so a new best is recorded as soon as it is reached.
    // With a best of 5, going from 4 to 5 records nothing and going from 5 to 6 records 6.
    const int level = ++GetInGameData().currentLevel;
    if (GetHighestLevelChapter(chapter) < level) SaveHighestLevel(chapter, level);
}

bool IsDungeon() { return GetInGameData().isDungeon; }
void ActiveDungeon(bool active) { GetInGameData().isDungeon = active; }
int GetCurrentDungeonIndex() { return GetInGameData().dungeonIndex; }
void SetDungeonIndex(int index) { GetInGameData().dungeonIndex = index; }
int GetPotionReward() { return GetInGameData().potionRewardDungeonCache; }
void SavePotionReward(int potions) { GetInGameData().potionRewardDungeonCache = potions; }
int GetGemReward() { return GetInGameData().gemRewardDungeonCache; }
void SaveGemReward(int gems) { GetInGameData().gemRewardDungeonCache = gems; }
int GetDungeonLevel() { return GetInGameData().waveDungeonCache; }
void SaveDungeonWave(int wave) { GetInGameData().waveDungeonCache = wave; }

float GetCurrentBattleMoney() { return GetInGameData().currentMoney; }
void AddBattleMoney(float value) { SetBattleMoney(GetCurrentBattleMoney() + value); }
// The cast picks the float overload; without it this function would call itself without end.
// Having both overloads also makes a call with a double ambiguous, so pass 5.0f and not 5.0.
void SetBattleMoney(int value) { SetBattleMoney(static_cast<float>(value)); }

void SetBattleMoney(float value) {
    GetInGameData().currentMoney = value;
    Observer::Notify(ObserverKey::ON_CHANGE_BATTLE_MONEY);
}

float GetCrowArchie() { return GetInGameData().totalCrownArchie; }

void AddCrownArchie(float value) {
    GetInGameData().totalCrownArchie += value;
    Observer::Notify(ObserverKey::ON_CHANGE_CURRENCY);
}

int GetTotalArcher() { return GetInGameData().totalArcherAlly; }
void AddArcher(int value) { GetInGameData().totalArcherAlly += value; }

float GetCurrentGameSpeed() { return GetInGameData().currentGameSpeed; }

void SetGameSpeed(float value) {
    GetInGameData().currentGameSpeed = value;
    Time::SetScale(value);
}

void AddStatisticBattle(AllyType type, const StatisticBattle& statistic) {
    if (FindKind(type)) throw std::invalid_argument(fmt::format("{} is in the run already", EnumName(type)));
    GetInGameData().staticBattles.emplace_back(type, statistic);
}

const StatisticBattles& GetAllCurrentStatisticBattle() { return GetInGameData().staticBattles; }

std::vector<AllyType> GetAllUnlockUnitType() {
    std::vector<AllyType> types;
    for (const Kind& kind : GetAllCurrentStatisticBattle()) types.push_back(kind.first);
    return types;
}

// A read that may write: once a missing kind has been asked for, GetAllUnlockUnitType lists it and
// AddStatisticBattle throws for it. The result is a copy, so changes have to go through the
// setters below.
StatisticBattle GetCurrentStatisticBattle(AllyType type) {
    return FindOrAddEntry(GetInGameData().staticBattles, &Kind::first, type).second;
}

StatisticNextUpgrade GetStatisticNextUpgrade(AllyType type) { return StatisticOf(type).statisticNextUpgrade; }
StatisticAlly GetStatisticAlly(AllyType type) { return StatisticOf(type).statisticAlly; }

void SetStatisticNextUpgrade(AllyType type, const StatisticNextUpgrade& next) {
    StatisticOf(type).statisticNextUpgrade = next;
}

void SetStatisticAlly(AllyType type, const StatisticAlly& ally) { StatisticOf(type).statisticAlly = ally; }

const std::vector<Handle<AllyObject>>& GetSaveAlly() { return GetInGameData().allyObjects; }
void SaveAlly(std::vector<Handle<AllyObject>> allies) { GetInGameData().allyObjects = std::move(allies); }

float GetBuffBattle(BuffBattle type) { return GetBuffInGame().GetStat(type); }

void UpdateBuffBattle(BuffBattle type, float value) {
    GetBuffInGame().UpdateStat(type, value);
    // The signal carries the value passed in, not one read back through GetStat.
    GameSignals::OnUpgradeBuffBattle.Dispatch(type, value);
}

void ResetBuffBattle() { GetBuffInGame() = {}; }

}  // namespace SessionPref
