/*
 * Does what a player does between battles by tapping through the real screens: first collecting
 * what is due, then spending it. Most steps end by settling, which taps away popups and follows
 * spotlights until the screen is free, so the next step can start from a clear home screen.
 */
#include "balance/home_player.h"

#include <fmt/core.h>

#include "config/formulas/daily_claims.h"
#include "config/so_daily_reward.h"
#include "engine/scene/time.h"
#include "framework/ui/popup_manager.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "save/session_pref.h"

namespace {

constexpr float BETWEEN_LOOKS = 0.25f;
constexpr float CHEST_OPENING = 4;
constexpr float POPUP_OPENING = 1;

// Null means that the screen is free. Otherwise it gives the topmost popup's first button by the
// order of names below, or the popup itself if it has none of them.
const Object* WayOn() {
    const std::vector<PopupUI*> open = PopupManager::OpenPopups();
    if (open.empty()) return Spotlighted() ? &Spotlighted()->GetInChildren<Control>()->object() : nullptr;
    for (const char* name : {"claimButton", "rateBtn", "closeBtn", "btnClose", "cancelBtn"}) {
        if (const Object* button = open.back()->object().Find(name)) return button;
    }
    // Such as the curtain, which goes by itself.
    return &open.back()->object();
}

}  // namespace

void HomePlayer::MakeTheRounds() {
    Settle();
    OpenChests();
    ClaimDailyRewards();
    ClaimQuests();
    NoteNewCards();
    strategy == Strategy::Naive ? DrawFreeAndEquipInTurn() : SpendGems();
    SpendCrowns();
    SpendPotions();
}

void HomePlayer::NoteNewCards() {
    for (const CardType type : EnumValues<CardType>()) {
        // The list lives on between rounds, so cards stand in the order in which they were first
        // seen unlocked.
        if (SessionPref::IsUnlockCard(type) && std::ranges::find(cardsInTurn, type) == cardsInTurn.end()) {
            cardsInTurn.push_back(type);
        }
    }
}

void HomePlayer::Settle() {
    // One deadline for the whole chain of popups, not one for each.
    const double deadline = Time::RealNow() + Driver::PATIENCE;
    for (driver.Wait(BETWEEN_LOOKS); const Object* button = WayOn(); driver.Wait(BETWEEN_LOOKS)) {
        if (Time::RealNow() > deadline) throw PlaytestError(button->Path() + " does not lead on");
        // Read before the tap, after which the button may be gone.
        const bool isChest = button->Name() == "readyOpenBtn";
        if (driver.TryTap(*button) && isChest) driver.Wait(CHEST_OPENING);
    }
}

void HomePlayer::Tap(const std::string& target) {
    driver.AwaitAndTap(target);
    Settle();
}

bool HomePlayer::TapIfLive(const std::string& target) {
    const Control* control = FindControl(target);
    // Does not wait: a control that is absent or cannot be tapped gives false, which ends the
    // loops that call this.
    return control && driver.TryTap(control->object());
}

bool HomePlayer::Open(RewardProgress feature, const std::string& button) {
    if (!SessionPref::IsUnlockFeature(feature)) return false;
    Tap("battleTab");
    // Not Tap, which would settle and so close the popup that this has just opened.
    driver.AwaitAndTap(button);
    driver.Wait(POPUP_OPENING);
    return true;
}

void HomePlayer::OpenChests() {
    for (Tap("battleTab"); TapIfLive("readyOpenBtn"); Tap("battleTab")) {
        driver.Wait(CHEST_OPENING);
        Settle();
    }
}

void HomePlayer::ClaimDailyRewards() {
    const SODailyReward& table = *SOContainer::GetSO<SODailyReward>();
    const auto claim = [this](const char* cell, const auto& rows, auto isClaimed) {
        for (int id = 0; id < std::ssize(rows); ++id) {
            if (rows[id].TotalDayToClaim > SessionPref::GetTotalDayOpen() || isClaimed(id)) continue;
            // Opens the popup anew for each reward, because Tap settles and closes it. Rows count
            // from 0 and cells from 1, so row 0 is "day1".
            if (Open(RewardProgress::DailyReward, "dailyRewardBtn")) Tap(fmt::format("{}{}", cell, id + 1));
        }
    };
    claim("day", table.DailyRewards, SessionPref::IsDailyRewardClaimed);
    claim("attendance", table.AttendanceRewards, SessionPref::IsAttendanceRewardClaimed);
}

void HomePlayer::ClaimQuests() {
    if (!Open(RewardProgress::Quest, "dailyQuestBtn")) return;
    while (TapIfLive("completeBtn")) driver.Wait(POPUP_OPENING);
    Settle();
}

void HomePlayer::TakeBlessings() {
    // Spares opening the popup when no free blessing is left.
    if (std::ranges::all_of(EnumValues<BlessingType>(), SessionPref::IsUseFreeBlessing)) return;
    if (!Open(RewardProgress::Blessing, "blessingBtn")) return;
    while (TapIfLive("btnFree")) driver.Wait(BETWEEN_LOOKS);
    Settle();
}
