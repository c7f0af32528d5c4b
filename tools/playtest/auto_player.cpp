/*
 * Plays a battle by looking at it at intervals and answering each look with at most one tap. Play
 * keeps the time, and Act picks the most urgent matter: a popup, then a spotlight, then speed,
 * then shopping. Nothing is remembered between looks, so a tap that fails is simply decided anew
 * at the next one.
 */
#include "playtest/auto_player.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/ally_object.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/popups/select_buff_popup.h"
#include "engine/scene/time.h"
#include "framework/ui/popup_manager.h"
#include "playtest/driver.h"
#include "playtest/shopping.h"
#include "playtest/sight.h"
#include "save/session_pref.h"
#include "tutorial/focus_item.h"

namespace {

const Object* NewestPopup() {
    const std::vector<PopupUI*> open = PopupManager::OpenPopups();
    return open.empty() ? nullptr : &open.back()->object();
}

bool IsResultOpen() {
    return std::ranges::any_of(PopupManager::OpenPopups(), [](const PopupUI* popup) {
        return popup->object().Name() == "GameOverPopup" || popup->object().Name() == "WinDungeonPopup";
    });
}

// They earn nothing, but can keep each other alive for ever.
bool HasOnlyHealers() {
    const auto isHealer = [](const Handle<AllyObject>& ally) { return !ally || ally->type == AllyType::HEALER; };
    const Handle<LevelManager> level = LevelManager::Instance;
    // The count of units is needed because all_of is true for an empty list. Empty handles count
    // as healers, so they do not hide the stalemate.
    return level && level->GetCurrentTotalUnit() > 0 && std::ranges::all_of(level->AllyObjects(), isHealer);
}

// What the commonest card of a buff is worth, roughly. Each step of rarity adds half of that.
float Worth(const BuffOption* card) {
    const auto common = [](BuffBattle type) {
        switch (type) {
            case BuffBattle::Power:
            case BuffBattle::HP: return 10.0f;
            case BuffBattle::AtkSpeed: return 8.0f;
            case BuffBattle::BlockDMG:
            case BuffBattle::CashOnKill:
            case BuffBattle::ReviveRate: return 6.0f;
            case BuffBattle::Dodge:
            case BuffBattle::MaxUnit: return 4.0f;
            default: return 1.0f;
        }
    };
    // The highest rarity number is the commonest. One step rarer, Power is worth 10 x 1.5 = 15;
    // two steps rarer, AtkSpeed beats it with 8 x 2 = 16.
    return common(card->Type()) * (1 + 0.5f * static_cast<float>(SOBuffBattle::RARITIES - 1 - card->Rarity()));
}

}  // namespace

bool AutoPlayer::Play(float seconds) {
    const double end = Time::RealNow() + seconds;
    const float frame = 1 / static_cast<float>(driver.Options().fps);
    const auto timeLeft = [end] { return static_cast<float>(end - Time::RealNow()); };
    // With less than half a frame left, the wait below would round to no frames at all and the
    // loop could not move time on.
    while (!IsResultOpen() && timeLeft() > frame / 2) {
        Act();
        // Waits for at least one frame, even if the reaction is shorter, and stops early once a
        // result opens.
        driver.WaitUntil(IsResultOpen, std::min(std::max(reaction, frame), timeLeft()));
    }
    return IsResultOpen();
}

// It decides from the run's own records, and searches the screen only for what it is about to tap.
void AutoPlayer::Act() {
    if (!GameplayCanvasController::Instance) return;
    if (const Object* popup = NewestPopup()) return Answer(*popup);
    if (const Object* spotlighted = GameplayCanvasController::Instance->Spotlight().Target()) {
        driver.TryTap(*spotlighted);
        return;
    }
    if (!GameManager::IsPlaying()) return;
    if (usesSpeedBoost && SessionPref::GetCurrentGameSpeed() <= 1 && !SessionPref::IsTutorial() && TryTap("speedBtn")) {
        return;
    }
    const Shopping::Offer offer = buys ? Shopping::BestOffer() : Shopping::Offer{};
    // If the best offer is too dear, nothing else is bought and the money is saved for it.
    if (offer.button && offer.price <= SessionPref::GetCurrentBattleMoney()) {
        driver.TryTap(*offer.button);
    } else if (HasOnlyHealers()) {
        // The first of two steps in giving up: a later look finds PausePopup open, and Answer taps
        // giveUpBtn.
        TryTap("pauseBtn");
    }
}

void AutoPlayer::Answer(const Object& popup) {
    if (const auto cards = popup.GetAllInChildren<BuffOption>(); !cards.empty()) {
        driver.TryTap(std::ranges::max(cards, {}, Worth)->object());
    } else if (popup.Name() == "ChooseAUnitPopup") {
        driver.TryTap(Shopping::BestKind(popup));
    } else if (popup.Name() == "PausePopup" && HasOnlyHealers()) {
        TryTap("giveUpBtn");
    } else {
        // In order of preference; the first button that can be tapped wins. A pause with other
        // fighters alive ends here too, by resumeBtn.
        for (const char* wayOn : {"spinBtn", "resumeBtn", "cancelBtn", "closeBtn", "btnClose"}) {
            if (const Object* button = popup.Find(wayOn); button && driver.TryTap(*button)) return;
        }
    }
}

bool AutoPlayer::TryTap(const std::string& target) {
    const Control* control = FindControl(target);
    return control && driver.TryTap(control->object());
}
