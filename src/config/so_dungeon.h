#pragma once

#include <string>
#include <vector>

#include "config/scenery.h"
#include "config/so_container.h"
#include "engine/assets/sprite.h"
#include "engine/scene/template.h"

struct SODungeon : ConfigAsset {
    // One timed group of enemies.
    struct QuestWave {
        int TotalEnemy = 0;
        // Seconds of game time after the group before.
        float DelaySpawn = 0;
        std::vector<EnemyType> EnemyTypeSpawn;

        void Declare(Fields& fields);
    };

    struct DungeonWave {
        ::Template<Object> Template;
        std::vector<QuestWave> QuestWaves;
        bool IsRandomBoss = false;
        ::Template<Object> BossTemplate;

        int GetTotalEnemy() const;

        void Declare(Fields& fields);
    };

    // One dungeon.
    struct DungeonLevel {
        std::string Title;
        std::string FeeInfo;
        int Fee = 0;
        Sprite Icon;
        Scenery scenery;
        Color MainColor;
        std::vector<DungeonWave> DungeonWaves;

        void Declare(Fields& fields);
    };

    std::vector<DungeonLevel> DungeonLevels;
    // The battle money that each wave starts with, in every dungeon.
    std::vector<float> BonusCashWave;

    void Declare(Fields& fields);
};
