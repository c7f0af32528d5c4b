#pragma once

#include <vector>

#include "config/scenery.h"
#include "config/so_container.h"
#include "engine/assets/sprite.h"
#include "engine/scene/template.h"

struct SOStageData : ConfigAsset {
    struct LevelData {
        // Takes a template of levelRandomList in place of its own.
        bool isRandom = false;
        ::Template<Object> Template;
        std::vector<EnemyType> EnemyTypes;
    };

    // One chapter.
    struct StageData {
        Sprite Icon;
        Scenery scenery;
        bool isRandomColor = false;
        Color ColorEnemy;
        // Level L, counted from 0, has L + MinTotalEnemy enemies.
        int MinTotalEnemy = 0;
        std::vector<AllyType> DefaultAllyType;
        std::vector<LevelData> levelDatas;

        void Declare(Fields& fields);
    };

    // An entry of a level object's own enemy list.
    struct EnemySpawnData {
        EnemyType enemySpawnTypes{};
        int Quantity = 0;

        void Declare(Fields& fields);
    };

    std::vector<StageData> StageDatas;
    std::vector<Template<Object>> levelRandomList;
    std::vector<Color> colorRandomList;

    Color GetColor(const StageData& stage) const;

    void Declare(Fields& fields);
};
