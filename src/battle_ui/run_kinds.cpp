/*
 * Enters a unit kind into the running battle's statistics and finds the kinds still absent from
 * them. Join builds one record from the raw unit table and the tier's opening prices and hands it
 * to SessionPref, and Missing holds SessionPref's list of unlocked kinds against that table.
 */
#include "battle_ui/run_kinds.h"

#include <algorithm>

#include "config/formulas/unit_stats.h"
#include "save/session_run.h"

void RunKinds::Join(const AllyTemplateContainer& kind, const StatIngame::CalStatUpgrade& tier) {
    const auto base = [&](StatisticType stat) { return GameUtil::GetRawStat(kind.Type, stat); };
    const StatisticAlly stats{base(StatisticType::Damage), base(StatisticType::HP), base(StatisticType::ATK_Speed)};
    // These values lie one upgrade ahead of `stats`: with a base damage of 10 and a growth of
    // 1.22, `stats` holds 10 and this holds 12.2. StatScale is left out, as GetBattleStats applies
    // it.
    const StatisticNextUpgrade next{
        .QuantityUnit = 1,
        .PriceBuyUnit = tier.PriceBuyUnit,
        .levelPowers = 1,
        .Powers = tier.CalNextStatPowers(stats.Powers),
        .PriceUpgradePowers = tier.PriceUpgradeDamage,
        .levelHP = 1,
        .HP = tier.CalNextStatHealth(stats.HP),
        .PriceUpgradeHP = tier.PriceUpgradeHP,
        .levelATKSpeed = 1,
        .ATKSpeed = tier.CalNextStatATKSpeed(stats.ATKSpeed),
        .PriceUpgradeATKSpeed = tier.PriceUpgradeATKSpeed,
    };
    SessionPref::AddStatisticBattle(kind.Type, {next, stats});
}

std::vector<const AllyTemplateContainer*> RunKinds::Missing() {
    const std::vector<AllyType> joined = SessionPref::GetAllUnlockUnitType();
    // The pointers lead into the unit table itself, so they hold only while its list is not
    // resized.
    std::vector<const AllyTemplateContainer*> missing;
    for (const AllyTemplateContainer& kind : SOContainer::GetSO<SOUnitTemplate>()->allyTemplateContainers) {
        if (std::ranges::find(joined, kind.Type) == joined.end()) missing.push_back(&kind);
    }
    return missing;
}
