#pragma once

#include <array>
#include <vector>

#include "framework/enums.h"
#include "framework/statistic_battle.h"

struct StatisticDefault;

namespace DataUtil {

// The unit's own value of a stat, or else the default; throws when neither list has it.
float GetValueStat(StatisticType type, const std::vector<StatisticDefault>& own,
                   const std::vector<StatisticDefault>& defaults);

}  // namespace DataUtil

namespace GameUtil {

float GetRawStat(AllyType unit, StatisticType stat);
// The permanent multiplier of one stat of a unit kind.
float GetStatUpgrade(AllyType unit, CardType card);
// What the run's buff, a percentage, adds to the value.
float GetStatBuffBattle(BuffBattle type, float rawValue);
// What a kind of the run fights with, every bonus included. The scale is that of its tier.
StatisticAlly GetBattleStats(AllyType unit, float statScale);
// The kind's skill chance, in percent.
float GetSkillRate(AllyType unit);
// The odds of the four rarities, rarest first; they add up to 1.
std::array<float, 4> GetRateBattleBuff(int level);

}  // namespace GameUtil
