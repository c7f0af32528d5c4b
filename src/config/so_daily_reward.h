/*
 * Holds the login and attendance rewards, each entry pairing a day with what it grants; reordering
 * either list would change which claim id belongs to which reward.
 */
#pragma once

#include <vector>

#include "config/so_container.h"

struct SODailyReward : ConfigAsset {
    struct Reward {
        ShopItem RewardType{};
        int Quantity = 0;

        void Declare(Fields& fields);
    };

    struct DailyReward {
        int TotalDayToClaim = 0;
        std::vector<Reward> Rewards;

        void Declare(Fields& fields);
    };

    // In both, an entry's position is its claim id.
    std::vector<DailyReward> DailyRewards;
    std::vector<DailyReward> AttendanceRewards;

    void Declare(Fields& fields);
};
