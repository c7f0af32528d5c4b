/*
 * Plays a tutorial's steps one after another in a routine. Run polls each frame, first for the
 * step's control to be enabled and then for the step's flag, which a click on the control sets.
 * Starting another tutorial stops the one running, and the object deactivates itself once all are
 * complete.
 */
#include "tutorial/scripted/tutorial_controller.h"

#include <algorithm>

#include "engine/scene/authoring.h"
#include "tutorial/focus_item.h"
#include "tutorial/scripted/tutorial_arrow.h"
#include "tutorial/tutorial_click_handler.h"

REGISTER_COMPONENT(TutorialController);

void TutorialController::Declare(Fields& fields) {
    BehaviourSingleton::Declare(fields);
    fields.Required("tutorials", tutorials);
    fields.Required("arrow", arrow);
    fields.Required("focusItem", focusItem);
    fields.Optional("currentUnlockDungeon", currentUnlockDungeon);
}

void TutorialController::StartTutorial(TutorialType type) {
    const auto tutorial = std::ranges::find(tutorials, type, &TutorialData::type);
    if (tutorial == tutorials.end() || tutorial->IsComplete()) return;
    running.Stop();
    arrow->Hide();
    focusItem->MarkComplete();
    // The routine and the click actions point into `tutorials`, so neither that list nor its steps
    // may be resized while one runs.
    running = StartRoutine(Run(&*tutorial));
}

void TutorialController::OnCreate() {
    BehaviourSingleton::OnCreate();
    RetireIfAllComplete();
}

Routine TutorialController::Run(TutorialData* tutorial) {
    constexpr float PAUSE_BETWEEN_STEPS = 0.2f;
    for (TutorialStep& step : tutorial->stepInfos) {
        while (!DestinationPoint::First(step.destination)) co_await NextFrame();
        Show(step, *DestinationPoint::First(step.destination));
        while (!step.Complete()) co_await NextFrame();
        arrow->Hide();
        co_await WaitSeconds(PAUSE_BETWEEN_STEPS);
    }
    // StartTutorial stops whatever `running` holds, which would be this very routine, before its
    // completion is saved. So the handle is let go first.
    running = {};
    if (tutorial->type == TutorialType::EvolveAge) StartTutorial(TutorialType::DungeonMode);
    tutorial->SetComplete();
    RetireIfAllComplete();
}

void TutorialController::Show(TutorialStep& step, Object& control) {
    // Clears the flag left by an earlier run, which would end the wait at once.
    step.Begin();
    if (step.isFocusItem) {
        focusItem->ShowView(control);
        control.Add<TutorialClickHandler>().SetClickAction(Callback([&step] { step.MarkComplete(); }));
    } else {
        arrow->_step = &step;
        arrow->ShowViews(control);
    }
}

void TutorialController::RetireIfAllComplete() {
    // True for an empty list too, so a controller without tutorials deactivates as it is created.
    if (std::ranges::all_of(tutorials, &TutorialData::IsComplete)) object().SetActive(false);
}
