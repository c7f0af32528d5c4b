#pragma once

#include "save/in_game_data.h"

// The running battle. Nothing here is stored, except the level that NextLevel records.
namespace SessionPref {

InGameData& GetInGameData();
void SetInGameData(InGameData data);
// At the start of a battle and on the way home. The chapter, the dungeon and the time scale stay.
void ClearSaveData();
// Between dungeon waves: only the army goes.
void ClearDungeonData();

int GetCurrentChapter();
void SetCurrentStage(int chapter);
void StepChapter(int step);
int GetCurrentLevel();
void SetCurrentLevel(int level);
void NextLevel();

bool IsDungeon();
void ActiveDungeon(bool active);
int GetCurrentDungeonIndex();
void SetDungeonIndex(int index);
int GetPotionReward();
void SavePotionReward(int potions);
int GetGemReward();
void SaveGemReward(int gems);
int GetDungeonLevel();
void SaveDungeonWave(int wave);

float GetCurrentBattleMoney();
void AddBattleMoney(float value);
void SetBattleMoney(int value);
void SetBattleMoney(float value);
float GetCrowArchie();
void AddCrownArchie(float value);
int GetTotalArcher();
void AddArcher(int value);

float GetCurrentGameSpeed();
// Sets the engine's time scale too.
void SetGameSpeed(float value);

// Throws when the kind is in the run already.
void AddStatisticBattle(AllyType type, const StatisticBattle& statistic);
const StatisticBattles& GetAllCurrentStatisticBattle();
std::vector<AllyType> GetAllUnlockUnitType();
// Adds a missing kind with an all-zero record.
StatisticBattle GetCurrentStatisticBattle(AllyType type);
// These four throw when the kind is not in the run.
StatisticNextUpgrade GetStatisticNextUpgrade(AllyType type);
StatisticAlly GetStatisticAlly(AllyType type);
void SetStatisticNextUpgrade(AllyType type, const StatisticNextUpgrade& next);
void SetStatisticAlly(AllyType type, const StatisticAlly& ally);

const std::vector<Handle<AllyObject>>& GetSaveAlly();
void SaveAlly(std::vector<Handle<AllyObject>> allies);

BuffInGame& GetBuffInGame();
float GetBuffBattle(BuffBattle type);
void UpdateBuffBattle(BuffBattle type, float value);
void ResetBuffBattle();

}  // namespace SessionPref
