/*
 * Spends gems, crowns and potions through taps on the home screen. The helpers in the unnamed
 * namespace only read the save and the configuration and name a choice; the HomePlayer methods do
 * the tapping. The crown and potion loops choose afresh after each purchase, because it can change
 * the next price and what is open. The strategy picks the chooser in those two loops, while gems
 * and cards have a separate method for each way of playing.
 */
#include <fmt/core.h>

#include <algorithm>
#include <ranges>

#include "balance/home_player.h"
#include "balance/stat_worth.h"
#include "config/formulas/cal_stat_work_shop.h"
#include "config/formulas/cal_util.h"
#include "config/formulas/card_stats.h"
#include "config/so_stage_data.h"
#include "config/so_upgrade_dungeon.h"
#include "config/so_work_shop.h"
#include "home/workshop/unlock_workshop_tier_button.h"
#include "playtest/driver.h"
#include "save/session_pref.h"

namespace {

// Looked up by a purchase's group, so the order must match the groups in SOWorkShop's Types.
constexpr std::array GROUP_TABS{"attackTabBtn", "defTabBtn", "interestTabBtn"};
// Looked up by the numeric value of AllyType, so the order must follow that enum.
constexpr std::array KIND_TABS{"spearTab", "archerTab", "wizardTab", "bladeTab", "healerTab"};
// More would stay empty, or hold cards that hardly matter.
constexpr int MOST_SLOTS = 12;
constexpr int CARDS_TO_A_SLOT = 2;
// A closed tier is judged by this many levels of its best item.
constexpr float LEVELS_IN_VIEW = 8;

// In the workshop. Without a stat it is the next tier of the group.
struct Purchase {
    int group = 0;
    std::optional<CardType> stat;
    float price = 0;
    // Filled in by Weigh. CheapestPurchase leaves it at 0 and compares prices alone.
    float worthPerCrown = 0;
};

// The gain counts from the stat's present value. As worth is logarithmic, equal steps bring less
// and less: POWER from 10 to 20 gains about 0.69, from 20 to 30 about 0.41.
float WorthOfLevels(const SOWorkShop::WorkShopItem& item, float levels) {
    const float now = SessionPref::GetUpgradeStatIngame(item.Type);
    return StatWorth(item.Type, now + levels * item.DefaultStat) - StatWorth(item.Type, now);
}

// Tiers count from 0 and the current tier is the number of open ones, so a smaller index means
// that the item can be bought now.
Purchase Weigh(int group, int tier, const SOWorkShop::WorkShopItem& item) {
    const float price = CalStatWorkShop::GetPriceNextUpgrade(item.Type);
    if (tier < SessionPref::GetCurrentWorkShopTier(group)) {
        return {group, item.Type, price, WorthOfLevels(item, 1) / price};
    }
    // The first tier has no price in the list: tier 1 is at index 0. At least one tier must
    // therefore be open.
    const float opening = UnlockWorkshopTierButton::prices.at(tier - 1);
    // The price is what must be in hand, but the worth is spread over half of the opening plus the
    // levels in view. With an opening of 1000 and levels at 50, the gain is divided by 500 + 400 =
    // 900.
    return {group, std::nullopt, opening, WorthOfLevels(item, LEVELS_IN_VIEW) / (opening / 2 + LEVELS_IN_VIEW * price)};
}

// It may cost more than there is, and is then worth saving for.
Purchase BestPurchase() {
    const auto& groups = SOContainer::GetSO<SOWorkShop>()->Types;
    std::vector<Purchase> offers;
    for (int group = 0; group < std::ssize(groups); ++group) {
        const auto& tiers = groups[group].Tiers;
        // The bound lets in one closed tier, the next. Each of its items makes an offer to unlock
        // it, so the tier competes with the value of its best item.
        for (int tier = 0; tier < std::ssize(tiers) && tier <= SessionPref::GetCurrentWorkShopTier(group); ++tier) {
            for (const auto& item : tiers[tier].WorkShopItems) offers.push_back(Weigh(group, tier, item));
        }
    }
    return std::ranges::max(offers, {}, &Purchase::worthPerCrown);
}

// Of every open item and every next tier, on all tabs; the first on screen of those that cost the same.
Purchase CheapestPurchase() {
    const auto& groups = SOContainer::GetSO<SOWorkShop>()->Types;
    std::vector<Purchase> offers;
    for (int group = 0; group < std::ssize(groups); ++group) {
        const auto& tiers = groups[group].Tiers;
        const auto open = std::min<std::ptrdiff_t>(SessionPref::GetCurrentWorkShopTier(group), std::ssize(tiers));
        for (const auto& tier : tiers | std::views::take(open)) {
            for (const auto& item : tier.WorkShopItems) {
                offers.push_back({group, item.Type, CalStatWorkShop::GetPriceNextUpgrade(item.Type)});
            }
        }
        // With 2 of 4 tiers open this offers the tier at index 2 for the price at index 1. A group
        // that is fully open adds no unlocking.
        if (open < std::ssize(tiers)) {
            offers.push_back({group, std::nullopt, UnlockWorkshopTierButton::prices.at(open - 1)});
        }
    }
    return std::ranges::min(offers, {}, &Purchase::price);
}

// Measured on top of the workshop's value, so the same bonus counts for less on a stat that is
// already high.
float CardWorth(CardType type) {
    const float workshop = CalStatWorkShop::GetCurrentStat(type);
    return StatWorth(type, workshop + SessionPref::GetStatCard(type)) -
           StatWorth(type, workshop + SessionPref::GetStatWithoutCard(type));
}

std::vector<CardType> BestCards() {
    std::vector<CardType> cards;
    std::ranges::copy_if(EnumValues<CardType>(), std::back_inserter(cards), SessionPref::IsUnlockCard);
    std::erase_if(cards, [](CardType type) { return CardWorth(type) <= 0; });
    // Stable, so cards of equal worth keep their order and the choice does not waver between
    // calls.
    std::ranges::stable_sort(cards, std::greater(), CardWorth);
    cards.resize(std::min<std::size_t>(cards.size(), SessionPref::GetCardSlotUnlock()));
    return cards;
}

// With 3 slots the next is due from 6 cards on; at 12 slots none is due any more.
bool IsSlotDue() {
    const int slots = SessionPref::GetCardSlotUnlock();
    return slots < MOST_SLOTS && SessionPref::GetCardCollectionQuantity() >= CARDS_TO_A_SLOT * slots;
}

struct Training {
    AllyType kind{};
    // The index among all rows, closed and full ones included, since SpendPotions puts it into the
    // button's name.
    int row = 0;
    int price = 0;
};

// The open upgrades of those kinds that are still sold, each kind's in the order shown.
std::vector<Training> TrainingOf(const std::vector<AllyType>& kinds) {
    std::vector<Training> offers;
    for (const AllyType kind : kinds) {
        const auto bought = [kind](TagType stat) { return SessionPref::GetDungeonUpgradeStatPref(kind, stat).Level; };
        const std::vector<DungeonStat>& rows = SOContainer::GetUpgradeDungeon(kind)->UpgradeStatInfo;
        for (int row = 0; row < std::ssize(rows); ++row) {
            const ConditionUpgrade& needs = rows[row].Condition;
            // A level of 0 means no condition. Otherwise the same kind must first reach that level
            // in the required stat.
            if (needs.Level > 0 && bought(needs.Type) < needs.Level) continue;
            if (rows[row].Stat.IsFull(bought(rows[row].Type))) continue;
            offers.push_back({kind, row, CalUtil::CalPriceUpgradeDungeon(bought(rows[row].Type) + 1)});
        }
    }
    return offers;
}

// The cheapest open upgrade of the kinds that the newest chapter starts with, the later and stronger kinds first.
Training NextTraining() {
    const auto& chapters = SOContainer::GetSO<SOStageData>()->StageDatas;
    std::vector<AllyType> kinds = chapters.at(SessionPref::GetLastChapterUnlocked()).DefaultAllyType;
    // This matters only for equal prices: min returns the first of them.
    std::ranges::reverse(kinds);
    return std::ranges::min(TrainingOf(kinds), {}, &Training::price);
}

// The cheapest open upgrade of any kind, the first tab and the first row of those that cost the same.
Training CheapestTraining() {
    std::vector<AllyType> kinds;
    std::ranges::copy(EnumValues<AllyType>(), std::back_inserter(kinds));
    return std::ranges::min(TrainingOf(kinds), {}, &Training::price);
}

}  // namespace

void HomePlayer::SpendGems() {
    if (!SessionPref::IsUnlockFeature(RewardProgress::Card)) return;
    Tap("cardTab");
    if (SessionPref::GetTurnDrawFreeNoAds() > 0) Tap("drawNewCardFreeBtn");
    // While a slot is due, only its button is tried, so gems are kept for it even if a draw could
    // be paid. Otherwise ten draws go before one. The first round without a tap ends the loop.
    while (IsSlotDue() ? TapIfLive("buyNewActiveSlotBtn")
                       : TapIfLive("draw10NewCardBtn") || TapIfLive("drawNewCardBtn")) {
        Settle();
    }
    EquipBestCards();
}

void HomePlayer::EquipBestCards() {
    const std::vector<CardType> best = BestCards();
    // Unwanted cards come out first, to free their slots for the better ones.
    for (const CardType type : SessionPref::GetCardsActive()) {
        if (std::ranges::find(best, type) == best.end()) Tap(fmt::format("slots/{}", EnumName(type)));
    }
    for (const CardType type : best) {
        if (!SessionPref::IsActiveCard(type)) Tap(fmt::format("collection/{}", EnumName(type)));
    }
}

void HomePlayer::DrawFreeAndEquipInTurn() {
    if (!SessionPref::IsUnlockFeature(RewardProgress::Card)) return;
    Tap("cardTab");
    if (SessionPref::GetTurnDrawFreeNoAds() > 0) Tap("drawNewCardFreeBtn");
    // Must follow the free draw, so that a card just drawn can still be equipped on this visit.
    NoteNewCards();
    for (const CardType type : cardsInTurn) {
        if (SessionPref::IsMaxActiveCard()) break;
        if (!SessionPref::IsActiveCard(type)) Tap(fmt::format("collection/{}", EnumName(type)));
    }
}

void HomePlayer::SpendCrowns() {
    const auto choose = strategy == Strategy::Naive ? CheapestPurchase : BestPurchase;
    Tap("labTab");
    std::optional<int> shownGroup;
    // Ends at the first choice that is too dear, even if something cheaper is on offer. That is
    // how BestPurchase saves up for a later visit.
    for (Purchase best = choose(); best.price <= SessionPref::GetCrown(); best = choose()) {
        // The exchange gives the group shown before, so a tab is tapped only on a change, and on
        // the first round, when none is known.
        if (std::exchange(shownGroup, best.group) != best.group) Tap(GROUP_TABS.at(best.group));
        Tap(best.stat ? fmt::format("{}/upgradeBtn", EnumName(*best.stat)) : "unlockTierBtn");
    }
}

void HomePlayer::SpendPotions() {
    const auto choose = strategy == Strategy::Naive ? CheapestTraining : NextTraining;
    for (Training next = choose(); next.price <= SessionPref::GetPotion(); next = choose()) {
        Tap("dungeonTab");
        Tap("upgradeTab");
        Tap(KIND_TABS.at(static_cast<std::size_t>(next.kind)));
        Tap(fmt::format("upgrade/btn#{}", next.row));
    }
}
