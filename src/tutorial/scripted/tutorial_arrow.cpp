#include "tutorial/scripted/tutorial_arrow.h"

#include "engine/scene/authoring.h"
#include "tutorial/tutorial_click_handler.h"

REGISTER_COMPONENT(TutorialArrow);

void TutorialArrow::Declare(Fields& fields) { fields.Required("arrowTrs", arrowTrs); }

void TutorialArrow::ShowViews(Object& destination, Action completeStep) {
    constexpr Vec2 ABOVE{0, 150};
    Hide();
    shown = arrowTrs->Clone(&destination);
    shown->SetWorldPosition(destination.WorldPosition() + ABOVE);
    shown->SetActive(true);
    destination.Add<TutorialClickHandler>().SetClickAction(std::move(completeStep));
}

void TutorialArrow::Hide() {
    if (shown) shown->Destroy();
}
