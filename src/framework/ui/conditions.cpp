/*
 * Runs a check in three steps: forget the last results, let the derived class add new ones, then
 * switch the views by whether one of them is false.
 */
#include "framework/ui/conditions.h"

#include <algorithm>

#include "engine/scene/authoring.h"

void ConditionalView::Check() {
    // Without this, one false from an earlier check would fail the later ones too.
    conditions.clear();
    OnBeforeCheck();
    CheckCondition();
}

bool ConditionalView::AllConditionsHold() const { return std::ranges::count(conditions, false) == 0; }

void DotNoti::Declare(Fields& fields) { fields.Required("dot", dot); }

void DotNoti::CheckCondition() {
    dot->SetActive(AllConditionsHold());
    if (AllConditionsHold()) {
        OnEnableDot();
    } else {
        OnDisableDot();
    }
}

void UIConditionController::Declare(Fields& fields) {
    fields.Required("eligibleUI", eligibleUI);
    fields.Optional("hideOnNotEnoughtCondition", hideOnNotEnoughtCondition);
    // The flag must be read first, as it decides whether the second view may be left out.
    if (hideOnNotEnoughtCondition) {
        fields.Optional("notEnoughtConditionUI", notEnoughtConditionUI);
    } else {
        fields.Required("notEnoughtConditionUI", notEnoughtConditionUI);
    }
}

void UIConditionController::CheckCondition() {
    eligibleUI->SetActive(AllConditionsHold());
    if (!hideOnNotEnoughtCondition) notEnoughtConditionUI->SetActive(!AllConditionsHold());
}
