#include "playtest/tutorial_player.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "playtest/driver.h"
#include "playtest/sight.h"
#include "save/session_player.h"
#include "tutorial/focus_item.h"
#include "tutorial/tutorial_battle_ui.h"

namespace {

constexpr double LONGEST_TUTORIAL = 900;
// Looking costs more than a frame of the game does.
constexpr float BETWEEN_LOOKS = 0.05f;

Object* NextToTap() {
    if (Object* control = Spotlighted()) return control;
    const Control* home = FindControl("GameOverPopup/homeBtn");
    return home && home->IsInteractable() && IsReachable(*home) ? &home->object() : nullptr;
}

// Its last spotlight outlasts the step; the hints that follow, of the reward track and the cards, are not its own.
bool IsRunning() {
    return SessionPref::IsTutorial() ||
           std::ranges::any_of(Scenes::FindAll<FocusItem>(), [](const FocusItem* spotlight) {
               return spotlight->Target() && spotlight->object().Get<TutorialBattleUI>();
           });
}

}  // namespace

std::vector<std::string> TutorialPlayer::Play(Driver& driver) const {
    std::vector<std::string> tapped;
    const double deadline = Time::RealNow() + LONGEST_TUTORIAL;
    // The last tap of all is answered a frame later.
    const auto goesOn = [&] { return IsRunning() || (driver.Wait(BETWEEN_LOOKS), IsRunning()); };
    while (goesOn()) {
        if (Time::RealNow() > deadline) {
            throw PlaytestError(fmt::format("the tutorial is stuck at step {}", SessionPref::GetCurrentTutorialStep()));
        }
        const Handle<Object> control = NextToTap();
        const bool isReady = control && (reaction == 0 || control == Input::Receiver(control->WorldPosition()));
        driver.Wait(isReady ? reaction : BETWEEN_LOOKS);
        if (!isReady || control != NextToTap()) continue;

        if (beforeTap) beforeTap(*control);
        if (tapped.empty() || tapped.back() != control->Name()) tapped.push_back(control->Name());
        const Vec2 pixel = Screen::CanvasToPixels() * control->WorldPosition();
        for (int tap = 0; tap < taps; ++tap) driver.TapAt(pixel);
    }
    return tapped;
}
