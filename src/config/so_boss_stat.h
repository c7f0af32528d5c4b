#pragma once

#include <vector>

#include "config/so_container.h"
#include "engine/scene/template.h"

// A boss's health and damage before the dungeon's tier raises them.
struct SOBossStat {
    EnemyType Type{};
    float HP = 0;
    float Damage = 0;
    // Becomes the BossTemplate of the waves that this boss closes.
    ::Template<Object> Template;

    void Declare(Fields& fields);
};

struct BossStats : ConfigAsset {
    std::vector<SOBossStat> _bossStats;

    void Declare(Fields& fields);
};
