// The two steps of the first-run tutorial that happen in battle. Each stops the clock until its button is tapped.

#include "battle/game_manager.h"
#include "battle_ui/game_speed_buttons.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "framework/ui/popup_manager.h"
#include "save/session_pref.h"
#include "tutorial/destination_point.h"
#include "tutorial/focus_item.h"

namespace {

// What the first kill pays, and the first recruit costs.
constexpr float FIRST_MONEY = 3;
constexpr float SPEED_STEP_DELAY = 2;
// Stopped any sooner, a new level would show an empty field.
constexpr float ARMIES_APPEAR = 0.6f;
// On real time, since the clock stands.
constexpr float SPEED_BUTTON_GROWS = 0.25f;

}  // namespace

void GameplayCanvasController::StartTutorial() {
    for (const Handle<Object>& hidden : tutorialHideObj) hidden->SetActive(false);
    // The battle before this one ended between the two steps.
    if (SessionPref::GetCurrentTutorialStep() == TutorialConstance::Step::STEP_CLICK_X2) {
        Invoke(&GameplayCanvasController::TutorialX2Speed, SPEED_STEP_DELAY);
    }
}

void GameplayCanvasController::CheckBuyUnitStep() {
    if (SessionPref::GetCurrentTutorialStep() != TutorialConstance::Step::STEP_BUY_UNIT) return;
    if (SessionPref::GetCurrentBattleMoney() != FIRST_MONEY || buyUnitStep.IsRunning()) return;
    buyUnitStep = StartRoutine(StopClockForStep(&GameplayCanvasController::BuyUnitStep));
}

void GameplayCanvasController::BuyUnitStep() {
    focusItem->ShowView(DestinationPoint::First(DestinationType::BuyUnit));
    SessionPref::NextTutorialStep();
    Invoke(&GameplayCanvasController::TutorialX2Speed, SPEED_STEP_DELAY);
}

void GameplayCanvasController::TutorialX2Speed() {
    StartRoutine(StopClockForStep(&GameplayCanvasController::SpeedStep));
}

void GameplayCanvasController::SpeedStep() {
    SetActive(tutorialX2Btn, true);
    focusItem->ShowView(tutorialX2Btn);
    Tween::Scale(tutorialX2Btn, 0, 1, SPEED_BUTTON_GROWS).RealTime();
    SessionPref::NextTutorialStep();
}

void GameplayCanvasController::OnClickTutorialX2() {
    timedSpeedBtn->OnClick();
    SetActive(tutorialX2Btn, false);
    SetActive(speedControl, true);
}

// Battle buttons are dead between levels, and the next level needs the clock to arrive. The frame in which the clock
// is stopped still plays out and may win the level, so only the frame after it tells whether the stop can stay. If it
// does, the step is shown, and the clock stands until its spotlighted button is tapped: the button starts the clock
// itself, unless it had to refuse the tap. A popup that is open has the clock in its own hands.
Routine GameplayCanvasController::StopClockForStep(void (GameplayCanvasController::*show)()) {
    for (bool shown = false; !shown;) {
        if (!GameManager::IsPlaying()) {
            co_await WaitUntil(GameManager::IsPlaying);
            co_await WaitSeconds(ARMIES_APPEAR);
        }
        Time::SetScale(0);
        co_await NextFrame();
        shown = GameManager::IsPlaying() && Time::Scale() == 0;
        if (shown) {
            (this->*show)();
            const Wait tapped = WaitUntil([this] { return !focusItem->Target(); });
            co_await tapped;
        }
        if (PopupManager::OpenPopups().empty()) Time::SetScale(SessionPref::GetCurrentGameSpeed());
    }
}

void GameplayCanvasController::HideTuto() const { focusItem->MarkComplete(); }
