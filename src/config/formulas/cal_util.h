#pragma once

namespace CalCrownScale::CalCrown {

// The crown multiplier of a chapter, counted from 1.
float GetCrownScale(int chapterNumber);

}  // namespace CalCrownScale::CalCrown

namespace CalCrown = CalCrownScale::CalCrown;

namespace CalUtil {

struct DungeonReward {
    int potions = 0;
    int gems = 0;
};

// Rises from 0 to maxHeight at half of maxTime, and falls back to 0.
float CalWaveSineUp(float maxHeight, float maxTime, float currentTime);
// Wave and dungeon count from 0.
DungeonReward CalRewardWinDungeon(int wave, int dungeon);
// The potions that it takes to reach the level.
int CalPriceUpgradeDungeon(int level);

}  // namespace CalUtil
