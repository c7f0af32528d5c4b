/*
 * Turns a unit's table values and the run's upgrades into the stats it fights with. GetStatUpgrade
 * sums the permanent bonuses of card, workshop, VIP and dungeon upgrades, and GetBattleStats
 * applies that sum and the tier's scale, then adds the run's buffs.
 */
#include "config/formulas/unit_stats.h"

#include "config/formulas/card_stats.h"
#include "config/rows.h"
#include "config/so_unit_template.h"
#include "config/so_upgrade_dungeon.h"
#include "config/vip_data_so.h"
#include "save/session_pref.h"

namespace {

float DungeonUpgradeValue(AllyType unit, TagType tag) {
    return SOContainer::GetUpgradeDungeon(unit)->GetStat(tag, SessionPref::GetDungeonUpgradeStatPref(unit, tag).Level);
}

float VipValue(std::size_t line) { return SOContainer::GetSO<VipDataSO>()->vipStatus[line].StatBuffValue(); }

}  // namespace

float DataUtil::GetValueStat(StatisticType type, const std::vector<StatisticDefault>& own,
                             const std::vector<StatisticDefault>& defaults) {
    // The unit's own row wins even when its value is 0, because the default is used only where
    // there is no row.
    if (const StatisticDefault* stat = Rows::Find(own, &StatisticDefault::Type, type)) return stat->Value;
    return Rows::Get(defaults, &StatisticDefault::Type, type).Value;
}

float GameUtil::GetRawStat(AllyType unit, StatisticType stat) {
    const SOUnitTemplate& units = *SOContainer::GetSO<SOUnitTemplate>();
    return DataUtil::GetValueStat(stat, units.GetAlly(unit).StatisticDefault, units.StatisticDefaults);
}

float GameUtil::GetStatUpgrade(AllyType unit, CardType card) {
    float multiplier = SessionPref::GetUpgradeStatIngame(card);
    // Each further bonus is itself a multiplier around 1, so only its excess is added: 1.5 with a
    // VIP value of 1.2 and a dungeon value of 1.1 gives 1.8. Cards other than these three keep
    // card plus workshop alone.
    if (card == CardType::POWER) multiplier += VipValue(VipDataSO::POWER_LINE) - 1;
    if (card == CardType::HP) multiplier += VipValue(VipDataSO::HP_LINE) - 1;
    if (card == CardType::POWER) multiplier += DungeonUpgradeValue(unit, TagType::Power) - 1;
    if (card == CardType::ASPD) multiplier += DungeonUpgradeValue(unit, TagType::AtkSpeed) - 1;
    if (card == CardType::HP) multiplier += DungeonUpgradeValue(unit, TagType::Health) - 1;
    return multiplier;
}

float GameUtil::GetStatBuffBattle(BuffBattle type, float rawValue) {
    return rawValue / 100 * SessionPref::GetBuffBattle(type);
}

StatisticAlly GameUtil::GetBattleStats(AllyType unit, float statScale) {
    const auto withBonuses = [unit](float raw, CardType card, float scale, BuffBattle buff) {
        // The buff is a share of the raw value, untouched by the multiplier and the scale. A raw
        // 10 with multiplier 1.5, scale 10 and a 20 percent buff gives 150 + 2 = 152.
        return raw * GetStatUpgrade(unit, card) * scale + GetStatBuffBattle(buff, raw);
    };
    const StatisticAlly raw = SessionPref::GetStatisticAlly(unit);
    // Attack speed gets a scale of 1, since a tier scales only power and health.
    return {withBonuses(raw.Powers, CardType::POWER, statScale, BuffBattle::Power),
            withBonuses(raw.HP, CardType::HP, statScale, BuffBattle::HP),
            withBonuses(raw.ATKSpeed, CardType::ASPD, 1, BuffBattle::AtkSpeed)};
}

float GameUtil::GetSkillRate(AllyType unit) { return DungeonUpgradeValue(unit, TagType::Skill); }

std::array<float, 4> GameUtil::GetRateBattleBuff(int level) {
    // Level 0 gives 0.5 for the commonest and splits the rest into 0.025, 0.075 and 0.4. At level
    // 100 the commonest is 0 and the others are 0.05, 0.15 and 0.8; a higher level would make it
    // negative.
    const float common = static_cast<float>(100 - level) * 0.5f / 100;
    const float percentOfRest = (1 - common) / 100;
    return {5 * percentOfRest, 15 * percentOfRest, 80 * percentOfRest, common};
}
