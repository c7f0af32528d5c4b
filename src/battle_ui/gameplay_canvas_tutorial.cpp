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

// A popup that is open has the clock in its own hands.
void RunClock() {
    if (PopupManager::OpenPopups().empty()) Time::SetScale(SessionPref::GetCurrentGameSpeed());
}

// Battle buttons are dead between levels, and the next level needs the clock to arrive. The frame in which the clock
// is stopped still plays out and may win the level, so only the frame after it tells whether the stop can stay.
Routine StopClockInPlay() {
    for (;;) {
        if (!GameManager::IsPlaying()) {
            co_await WaitUntil(GameManager::IsPlaying);
            co_await WaitSeconds(ARMIES_APPEAR);
        }
        Time::SetScale(0);
        co_await NextFrame();
        if (GameManager::IsPlaying() && Time::Scale() == 0) co_return;
        RunClock();
    }
}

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
    buyUnitStep = StartRoutine(BuyUnitStep());
}

Routine GameplayCanvasController::BuyUnitStep() {
    co_await StopClockInPlay();
    focusItem->ShowView(DestinationPoint::First(DestinationType::BuyUnit));
    SessionPref::NextTutorialStep();
    Invoke(&GameplayCanvasController::TutorialX2Speed, SPEED_STEP_DELAY);
    co_await RunClockAfterTap();
}

void GameplayCanvasController::TutorialX2Speed() { StartRoutine(SpeedStep()); }

Routine GameplayCanvasController::SpeedStep() {
    co_await StopClockInPlay();
    SetActive(tutorialX2Btn, true);
    focusItem->ShowView(tutorialX2Btn);
    Tween::Scale(tutorialX2Btn, 0, 1, 0.25f).RealTime();
    SessionPref::NextTutorialStep();
    co_await RunClockAfterTap();
}

void GameplayCanvasController::OnClickTutorialX2() {
    timedSpeedBtn->OnClick();
    SetActive(tutorialX2Btn, false);
    SetActive(speedControl, true);
}

// The spotlighted button starts the clock itself, unless it had to refuse the tap.
Routine GameplayCanvasController::RunClockAfterTap() {
    const Wait tapped = WaitUntil([this] { return !focusItem->Target(); });
    co_await tapped;
    RunClock();
}

void GameplayCanvasController::HideTuto() const { focusItem->MarkComplete(); }
