#pragma once

// What a unit kind's panel sells next. Powers, HP and ATKSpeed are the values after that upgrade.
struct StatisticNextUpgrade {
    int QuantityUnit = 0;
    float PriceBuyUnit = 0;
    int levelPowers = 0;
    float Powers = 0;
    float PriceUpgradePowers = 0;
    int levelHP = 0;
    float HP = 0;
    float PriceUpgradeHP = 0;
    int levelATKSpeed = 0;
    float ATKSpeed = 0;
    float PriceUpgradeATKSpeed = 0;
};

// A unit kind's current base stats.
struct StatisticAlly {
    float Powers = 0;
    float HP = 0;
    float ATKSpeed = 0;
};

// One unit kind's record in a run.
struct StatisticBattle {
    StatisticNextUpgrade statisticNextUpgrade;
    StatisticAlly statisticAlly;
};
