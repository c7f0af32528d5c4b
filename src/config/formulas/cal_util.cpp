/*
 * Holds the closed formulas for crowns, a sine wave, dungeon rewards and dungeon upgrade prices.
 */
#include "config/formulas/cal_util.h"

#include "engine/core/math.h"

float CalCrown::GetCrownScale(int chapterNumber) {
    // Rounds to one decimal: chapter 2 gives 14 tenths, so 1.4.
    const float tenths = (static_cast<float>(chapterNumber) * 0.4f + 0.6f) * 10;
    return static_cast<float>(RoundToInt(tenths)) / 10;
}

float CalUtil::CalWaveSineUp(float maxHeight, float maxTime, float currentTime) {
    const float half = maxHeight * 0.5f;
    // Shifting by a quarter period starts the sine at its lowest point. maxTime must not be 0.
    return half + half * std::sin((currentTime + maxTime * -0.25f) * (std::numbers::pi_v<float> / (maxTime * 0.5f)));
}

CalUtil::DungeonReward CalUtil::CalRewardWinDungeon(int wave, int dungeon) {
    // Wave 4 of dungeon 2 pays 1.1 * 50 = 55 potions and 5 gems.
    const float potions = (static_cast<float>(dungeon) * 0.05f + 1) * static_cast<float>(10 * (wave + 1));
    return {RoundToInt(potions), wave + 1};
}

int CalUtil::CalPriceUpgradeDungeon(int level) { return level * 100; }
