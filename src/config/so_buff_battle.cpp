/*
 * Reads the battle buffs and turns a random draw into a rarity and the value that goes with it.
 * GetRandomValue only supplies the draw, so GetValueAt holds the whole rule and gives the same
 * answer for the same number.
 */
#include "config/so_buff_battle.h"

#include "config/formulas/unit_stats.h"
#include "config/rows.h"
#include "engine/core/random.h"
#include "save/session_pref.h"

namespace {

constexpr int LEVEL_OF_THE_ODDS = 2;

}  // namespace

SOBuffBattle::Roll SOBuffBattle::BuffBattleConfig::GetRandomValue(int /*level*/) const {
    return GetValueAt(Random::Value());
}

SOBuffBattle::Roll SOBuffBattle::BuffBattleConfig::GetValueAt(float draw) const {
    const auto weights = GameUtil::GetRateBattleBuff(LEVEL_OF_THE_ODDS);
    float sum = 0;
    for (int rarity = 0; rarity < RARITIES; ++rarity) {
        sum += weights[rarity];
        if (draw < sum) return {rarity, Value[RARITIES - 1 - rarity]};
    }
    return {RARITIES - 1, 0};
}

void SOBuffBattle::BuffBattleConfig::Declare(Fields& fields) {
    fields.Required("title", Title);
    fields.Required("icon", Avatar);
    fields.Optional("unit", UnitText);
    fields.Required("values", Value);
    // GetValueAt indexes from the end, so this order is what gives the rarest roll the largest
    // value.
    fields.Check(std::ranges::is_sorted(Value), "values", "the weakest first");
}

const SOBuffBattle::BuffBattleConfig& SOBuffBattle::GetBuffBattleConfig(BuffBattle type) const {
    return Rows::OrEmpty(Rows::Find(BuffBattleConfigs, &BuffBattleConfig::Type, type));
}

bool SOBuffBattle::IsLevelActive() const {
    return std::ranges::find(LevelActive, SessionPref::GetCurrentLevel() + 1) != LevelActive.end();
}

void SOBuffBattle::Declare(Fields& fields) {
    fields.Required("rarityColors", colors);
    fields.Required("levels", LevelActive);
    fields.Check(std::ranges::all_of(LevelActive, [](int level) { return level >= 1; }), "levels",
                 "levels counted from 1");
    BuffBattleConfigs = Rows::ReadAll(fields, "buffs", &BuffBattleConfig::Type);
}
