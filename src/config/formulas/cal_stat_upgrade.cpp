/*
 * Fills the price tiers and picks one by the order in which a kind joins.
 */
#include "config/formulas/cal_stat_upgrade.h"

#include <algorithm>
#include <array>

namespace StatIngame {

GeometricTier::GeometricTier(float statScale, float unit, float damage, float hp, float atkSpeed, float nextTier) {
    StatScale = statScale;
    PriceBuyUnit = unit;
    PriceUpgradeDamage = damage;
    PriceUpgradeHP = hp;
    PriceUpgradeATKSpeed = atkSpeed;
    PriceBuyNextTier = nextTier;
}

const CalStatUpgrade& TierOfKind(int n) {
    static const std::array<GeometricTier, 5> TIERS{Tier1(), Tier2(), Tier3(), Tier4(), Tier5()};
    // Numbers outside the table get the nearest tier: 0 gives the first and 7 the fifth. The
    // reference stays valid, as the array is static.
    return TIERS[std::clamp<int>(n, 1, TIERS.size()) - 1];
}

}  // namespace StatIngame
