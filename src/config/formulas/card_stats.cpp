/*
 * Combines the equipped card with the workshop into one permanent bonus per stat.
 */
#include "config/formulas/card_stats.h"

#include "config/formulas/cal_stat_work_shop.h"
#include "config/so_card.h"
#include "save/session_pref.h"

float SessionPref::GetStatWithoutCard(CardType type) {
    using enum CardType;
    // These stats act as multipliers, so their neutral value is 1; the others are neutral at 0.
    constexpr std::array ONES{POWER, ASPD, HP, CASH_ON_KILL, CROWNS_ON_KILL, INTEREST_ON_LEVEL};
    return std::ranges::find(ONES, type) != ONES.end() ? 1 : 0;
}

float SessionPref::GetStatCard(CardType type) {
    const SOCard& cards = *SOContainer::GetSO<SOCard>();
    return cards.GetStatCard(type, cards.GetLevelCard(GetCardQuantity(type)));
}

float SessionPref::GetStatActiveCard(CardType type) {
    return IsActiveCard(type) ? GetStatCard(type) : GetStatWithoutCard(type);
}

float SessionPref::GetUpgradeStatIngame(CardType type) {
    // The two are added, not multiplied: a card of 1.5 and a workshop value of 0.2 give 1.7.
    return GetStatActiveCard(type) + CalStatWorkShop::GetCurrentStat(type);
}
