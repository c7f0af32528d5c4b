#pragma once

#include <array>
#include <string>
#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"

struct SOBuffBattle : ConfigAsset {
    // Rarity 0 is the rarest.
    static constexpr int RARITIES = 4;

    struct Roll {
        int rarity = 0;
        float value = 0;
    };

    struct BuffBattleConfig {
        BuffBattle Type{};
        // Weakest first.
        std::array<float, RARITIES> Value{};
        Sprite Avatar;
        std::string Title;
        std::string UnitText;

        // The odds are the same on every level.
        Roll GetRandomValue(int level) const;
        // What a draw in [0, 1] wins.
        Roll GetValueAt(float draw) const;

        void Declare(Fields& fields);
    };

    std::array<Color, RARITIES> colors;
    // The levels that open with a choice, counted from 1.
    std::vector<int> LevelActive;
    std::vector<BuffBattleConfig> BuffBattleConfigs;

    // A buff without a row gives an empty one.
    const BuffBattleConfig& GetBuffBattleConfig(BuffBattle type) const;
    bool IsLevelActive() const;

    void Declare(Fields& fields);
};
