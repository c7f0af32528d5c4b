#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/level_manager.h"
#include "support/stage.h"

// The battle scene on the fixture tables, with a screen that only notes what it is told.
class BattleStage : public testing::Test {
public:
    static void Kill(BaseObject& victim);

protected:
    // Reads the tables and a fresh save. Stage::Define comes before it, and changes to either after it.
    static void LoadTables();
    // Runs until the first level or wave has started. The run's chapter and dungeon are set before.
    void StartBattle();
    // Puts a new level object of that level in place of the present one.
    void JumpToLevel(int level);
    // As a unit panel does.
    static AllyObject& AddAlly(AllyType type, float hp = 1000, float power = 0);
    // Has the workshop give that value.
    static void SetStat(CardType type, float value);
    static LevelManager& Level() { return *LevelManager::Instance; }
    // The popups asked for so far: "buff", "won", "lost", "gave up", "wave" and "last wave".
    static const std::vector<std::string>& Shown();

    Stage stage;
};
