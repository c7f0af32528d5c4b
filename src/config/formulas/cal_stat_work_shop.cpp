/*
 * Works out workshop prices and values from the table's defaults and the saved level. Prices grow
 * by a factor per level, and values in equal steps.
 */
#include "config/formulas/cal_stat_work_shop.h"

#include "config/so_work_shop.h"
#include "save/session_pref.h"

namespace StatWorkShop::CalStatWorkShop {

namespace {

const SOWorkShop& Table() { return *SOContainer::GetSO<SOWorkShop>(); }

float PriceGrowth(CardType type) {
    if (type == CardType::BLOCK_DMG) return 2;
    return type == CardType::MAX_UNIT ? 1.5f : 1.12f;
}

}  // namespace

float GetPriceNextUpgrade(CardType type) {
    float price = Table().GetDefaultPrice(type);
    // One rounding for each level: a power would come out slightly different.
    for (int level = SessionPref::GetLevelWorkShopStat(type); level > 0 && std::isfinite(price); --level) {
        // A default of 100 at level 2 with growth 1.12 gives 100, 112, then 125.44. Once the price
        // overflows to infinity the loop ends, as further factors would not change it.
        price *= PriceGrowth(type);
    }
    return price;
}

float GetCurrentStat(CardType type) {
    return Table().GetDefaultStat(type) * static_cast<float>(SessionPref::GetLevelWorkShopStat(type));
}

float GetStatNextUpgrad(CardType type) {
    // Adding 1 after the conversion to float avoids overflowing the int level.
    return Table().GetDefaultStat(type) * (static_cast<float>(SessionPref::GetLevelWorkShopStat(type)) + 1);
}

float GetNoneUpgrateStat(CardType type) { return Table().GetNoneStat(type); }

}  // namespace StatWorkShop::CalStatWorkShop
