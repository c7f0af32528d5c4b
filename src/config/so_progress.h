#pragma once

#include <string>
#include <vector>

#include "config/so_container.h"
#include "engine/assets/sprite.h"

struct RewardProgressItem {
    RewardProgress type{};
    // The gems; a feature has none.
    float value = 0;
    std::string title;

    void Declare(Fields& fields);
};

// A chest of the reward track. Chapter and level count from 1.
struct ProgressRewardData {
    int chapter = 0;
    int level = 0;
    std::vector<RewardProgressItem> rewards;

    void Declare(Fields& fields);
};

struct RewardProgressItemLogo {
    RewardProgress type{};
    Sprite logo;
};

struct SOProgress : ConfigAsset {
    std::vector<RewardProgressItemLogo> RewardLogos;
    // A chest's position is its claim index.
    std::vector<ProgressRewardData> ProgressRewardDatas;

    // Null where there is no chest.
    const ProgressRewardData* GetData(int chapter, int level) const;
    std::vector<const ProgressRewardData*> GetAroundData(int total, int chapter, int level, int step) const;
    Sprite GetLogo(RewardProgress type) const;
    // The first chest that unlocks the feature; null when none does.
    const ProgressRewardData* FindUnlock(RewardProgress feature) const;

    void Declare(Fields& fields);
};
