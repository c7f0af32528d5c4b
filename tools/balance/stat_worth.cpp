#include "balance/stat_worth.h"

#include <cmath>

#include "config/formulas/card_stats.h"

namespace {

// The worth is weight x log(base + value).
struct Opinion {
    float weight;
    float base;
};

Opinion OpinionOf(CardType type, float value) {
    using enum CardType;
    switch (type) {
        case POWER:
        case HP:
        case ASPD:
        case CASH_ON_KILL: return {1, 0};
        case CROWNS_ON_KILL: return {0.8f, 0};
        case CRITRATE: return {0.7f, 25};
        case CRITDMG: return {0.7f, 150};
        case HP_REGEN: return {0.6f, 1.5f};
        case DEF_PERCENTAGE: return {1, 70};
        case REVIVE_RATE: return {0.7f, 100};
        case MAX_UNIT: return {1, 25};
        case BLOCK_DMG: return {0.3f, 2};
        case INTEREST_ON_LEVEL: return {1, 12};
        case CROWNS_ON_LEVEL: return {0.3f, 40};
        case START_CASH:
        case CASH_ON_LEVEL: return {0.08f, 20};
        case BOUNCHING_RATE: return {0.3f, 40};
        case BOUNCHING_COUNT: return {0.1f, 1};
        // Beyond a volley of two it waits for a chance of a volley.
        case MULTISHOT_COUNT:
            return {SessionPref::GetUpgradeStatIngame(MULTISHOT_RATE) > 0 || value <= 2 ? 0.6f : 0, 1};
        // A volley of fewer than two is no better than a shot, and one of none is worse.
        case MULTISHOT_RATE: return {SessionPref::GetUpgradeStatIngame(MULTISHOT_COUNT) >= 1.5f ? 0.5f : 0, 25};
        case KNOCKBACK_RATE: return {0.1f, 30};
        case PROJECTILE_SPD: return {0.1f, 600};
        case RANGE:
        case MSPD:
        case AREA_DMG_RADIUS:
        case KNOCKBACK_FORCE: return {0.15f, 100};
    }
    return {0, 1};
}

}  // namespace

float StatWorth(CardType type, float value) {
    const Opinion opinion = OpinionOf(type, value);
    return opinion.weight * std::log(opinion.base + value);
}
