/*
 * Hangs a copy of the authored arrow on a control, where it moves along with it, and replaces any
 * arrow shown before.
 */
#include "tutorial/scripted/tutorial_arrow.h"

#include "engine/scene/authoring.h"
#include "tutorial/scripted/tutorial_data.h"
#include "tutorial/tutorial_click_handler.h"

REGISTER_COMPONENT(TutorialArrow);

void TutorialArrow::Declare(Fields& fields) { fields.Required("arrowTrs", arrowTrs); }

void TutorialArrow::ShowViews(Object& destination) {
    constexpr Vec2 ABOVE{0, 150};
    Hide();
    shown = arrowTrs->Clone(&destination);
    shown->SetWorldPosition(destination.WorldPosition() + ABOVE);
    shown->SetActive(true);
    // The step is captured by value, so setting _step for a later destination doesn't change which
    // step this click completes.
    destination.Add<TutorialClickHandler>().SetClickAction(Callback([step = _step] {
        if (step) step->MarkComplete();
    }));
}

void TutorialArrow::Hide() {
    if (shown) shown->Destroy();
}
