#pragma once

#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "framework/enums.h"
#include "framework/statistic_battle.h"

class AllyObject;

// In the order the kinds joined the run.
using StatisticBattles = std::vector<std::pair<AllyType, StatisticBattle>>;

// The running battle. Never stored.
struct InGameData {
    // The chapter, from 0.
    int currentStage = 0;
    // The chapter's level or the dungeon's wave, from 0.
    int currentLevel = 0;
    float currentMoney = 0;
    float currentGameSpeed = 1;
    // Kept for the next level.
    std::vector<Handle<AllyObject>> allyObjects;
    StatisticBattles staticBattles;
    int totalArcherAlly = 0;
    // Crowns earned in the run.
    float totalCrownArchie = 0;
    bool isDungeon = false;
    int dungeonIndex = 0;
    // Of the last dungeon wave won.
    int potionRewardDungeonCache = 0;
    int gemRewardDungeonCache = 0;
    int waveDungeonCache = 0;
};

// The battle buffs of the run, in order of first use. Never stored.
struct BuffInGame {
    struct BuffInGameStat {
        BuffBattle Type{};
        float Value = 0;
    };

    // Asking for a buff not yet taken adds its entry at 0.
    float GetStat(BuffBattle type);
    void UpdateStat(BuffBattle type, float value);

    std::vector<BuffInGameStat> Stats;
};
