#pragma once

#include <string>
#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"

struct SOCard : ConfigAsset {
    struct CardStatData {
        std::string Name;
        Sprite Icon;
        Sprite IconReward;
        CardType Type{};
        float StatScaleDefault = 0;
        float StatStepUpgrade = 0;

        void Declare(Fields& fields);
    };

    struct StatGroupItem {
        CardType Type{};
        bool IsPercent = false;
    };

    // A block of rows in the statistics popup.
    struct StatGroup {
        std::vector<StatGroupItem> Items;
    };

    std::vector<std::string> CardNames;
    std::vector<StatGroup> StatGroups;
    // The copies that each level takes, from level 0.
    std::vector<int> CardRequiredUpgrade;
    std::vector<CardStatData> CardStatDatas;

    // -1 below the first level.
    int GetLevelCard(int quantity) const;
    // -1 at the last level.
    int GetQuantityNextLevel(int level) const;
    // Level -1 gives the kind's neutral value.
    float GetStatCard(CardType type, int level) const;
    const std::string& GetCardName(CardType type) const { return GetCard(type).Name; }
    Sprite GetIcon(CardType type) const { return GetCard(type).Icon; }
    Sprite GetIconReward(CardType type) const { return GetCard(type).IconReward; }

    void Declare(Fields& fields);

private:
    const CardStatData& GetCard(CardType type) const;
};
