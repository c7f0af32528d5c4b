/*
 * Compares snapshots of the player's progress from frame to frame, and matches analytics events
 * for what a battle pays. Audit takes a snapshot, holds it against the last one, keeps it for the
 * next call and then goes through the events. The first call has nothing to compare with and sets
 * the starting point. A broken rule throws SoakFailure.
 */
#include "soak/ledger.h"

#include <fmt/core.h>

#include <numeric>

#include "battle/game_manager.h"
#include "daily/quests/daily_quest_data_so.h"
#include "engine/core/run_state.h"
#include "save/session_pref.h"
#include "services/analytics/analytics_service.h"
#include "services/analytics/event_key.h"
#include "soak/process.h"

namespace {

// What a battle pays leaves no mark in the save, so its events are matched instead, by how their names begin.
struct Offer {
    std::string_view made;
    std::string_view taken;
};
// One "complete_" event opens two offers, and each of them can be taken once.
constexpr Offer OFFERS[] = {{EventKey::GAME_CLICK_CHEST, "game_claim_"},
                            {"complete_", EventKey::GAME_OVER_CLICK_GET_EXTRA},
                            {"complete_", EventKey::GAME_OVER_CLICK_NORMAL_GET}};

// A video that failed has paid nothing, so its event leaves the offer open for another try.
bool IsFailedVideo(const SentEvent& event) {
    return std::ranges::count(event.params, std::pair<std::string, std::string>("result", "False")) > 0;
}

template <class T>
int CountClaims(const char* what, const std::vector<T>& claimed) {
    // A set drops repeats: {3, 5, 3} shrinks from three entries to two, which means a double
    // claim.
    if (std::set(claimed.begin(), claimed.end()).size() < claimed.size()) {
        throw SoakFailure(fmt::format("{} was claimed twice", what));
    }
    return static_cast<int>(claimed.size());
}

int CountClaims() {
    using namespace SessionPref;
    const CurrentData& player = GetCurrentData();
    int claims = CountClaims("a daily reward", player.DailyRewardsClaimed) +
                 CountClaims("an attendance reward", player.AttendanceRewardsClaimed) +
                 CountClaims("a pack", player.PackPurchareds) +
                 CountClaims("a chest", GetRewardProgressData().indexRewardClaimed) +
                 CountClaims("a feature", GetUnlockFeatureData().unlockFeatures);
    for (const auto& quest : SOContainer::GetSO<DailyQuestDataSO>()->dailyQuestInfos) claims += quest->isRewarded;
    // Free turns that are left are subtracted, so that using one raises the total just as a claim
    // does: 6 rewards and 3 turns give 3, and 4 after a turn is used. The total may be below 0, as
    // only its changes matter.
    for (const int turns : {GetTurnFreeGem(), GetTurnDrawFree(), GetTurnDrawFreeNoAds()}) {
        Require(turns >= 0, "more free turns were taken than there were");
        claims -= turns;
    }
    return claims;
}

template <class Entry>
int Sum(const std::vector<Entry>& entries, int Entry::*member) {
    return std::accumulate(entries.begin(), entries.end(), 0, [&](int sum, const Entry& e) { return sum + e.*member; });
}

}  // namespace

Ledger::Books Ledger::Books::Now() {
    const CurrentData& player = SessionPref::GetCurrentData();
    Books books{.gems = player.Gem,
                .crowns = player.Crown,
                .potions = SessionPref::GetPotion(),
                .cards = Sum(player.cardDataPrefs, &CardDataPref::Quanity),
                .slots = player.CardSlot,
                .workshopSteps = Sum(player.workShopItemPrefs, &WorkShopItemPref::Level),
                .dungeonSteps = 0,
                .claims = CountClaims(),
                .inBattle = static_cast<bool>(GameManager::Instance)};
    // Tiers and levels go into one sum, so a rise in either can account for crowns paid.
    for (const int tier : player.workShopTierPref) books.workshopSteps += tier;
    for (const DungeonUpgradePref& unit : SessionPref::GetDungeonData().DungeonUpgradePrefs) {
        books.dungeonSteps += Sum(unit.Stats, &DungeonUpgradeStatPref::Level);
    }
    return books;
}

void Ledger::Audit() {
    const Books now = Books::Now();
    Require(now.gems >= 0 && now.crowns >= 0 && now.potions >= 0 && SessionPref::GetTicket() >= 0,
            "a balance is below 0");
    if (last) Compare(*last, now);
    last = now;
    AuditOffers();
}

void Ledger::Compare(const Books& before, const Books& after) {
    // Only the net change between two snapshots shows: 20 gems gained and 10 spent in one frame
    // look like a rise of 10.
    const auto rose = [&](auto Books::*entry) { return after.*entry > before.*entry; };
    const auto fell = [&](auto Books::*entry) { return after.*entry < before.*entry; };
    // Either snapshot will do, so that pay booked in the frame where a battle starts or ends still
    // counts as earned.
    const bool wasEarned = rose(&Books::claims) || before.inBattle || after.inBattle;

    Require(!fell(&Books::gems) || rose(&Books::cards) || rose(&Books::slots), "gems were paid for nothing");
    Require(!fell(&Books::crowns) || rose(&Books::workshopSteps), "crowns were paid for nothing");
    // Unlike the rules around it this one is an equality: neither may happen without the other.
    Require(fell(&Books::potions) == rose(&Books::dungeonSteps), "potions and dungeon upgrades do not match");
    Require(!(rose(&Books::gems) || rose(&Books::crowns) || rose(&Books::potions)) || wasEarned,
            "a balance rose without a claim");
    Require(!(rose(&Books::cards) || rose(&Books::slots)) || fell(&Books::gems) || rose(&Books::claims),
            "a card or a slot came without a payment or a claim");
    Require(!fell(&Books::claims), "a claim was forgotten");
}

void Ledger::AuditOffers() {
    for (const SentEvent& event : RunState<AnalyticsService>().TakeSentEvents()) {
        // Cuts the name at "_map_", so that "x_map_3" and "x_map_7" are counted together. A name
        // without it stays whole.
        Tally::Add(event.name.substr(0, event.name.find("_map_")));
        for (const auto& [made, taken] : OFFERS) {
            // Making an offer that is still open adds nothing to the set. Taking one erases it, so
            // taking it again, or taking one that was never made, throws.
            if (event.name.starts_with(made)) openOffers.emplace(taken);
            if (!event.name.starts_with(taken) || IsFailedVideo(event)) continue;
            Require(openOffers.erase(std::string(taken)) == 1, "an offer was taken twice: " + event.name);
        }
    }
}
