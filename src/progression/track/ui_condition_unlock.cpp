/*
 * Gives the base controller one condition, whether the session counts the feature as unlocked.
 * Between creation and destruction, each unlock signal runs the check again, whichever feature it
 * was for.
 */
#include "progression/track/ui_condition_unlock.h"

#include "engine/scene/authoring.h"
#include "framework/game_signals.h"
#include "save/session_rewards.h"

REGISTER_COMPONENT(UIConditionUnlock);

void UIConditionUnlock::Declare(Fields& fields) {
    UIConditionController::Declare(fields);
    fields.Required("type", type);
    // Gem is the one reward refused here.
    fields.Check(type != RewardProgress::Gem, "type", "a feature");
}

void UIConditionUnlock::OnCreate() {
    GameSignals::OnUnlockFeature.AddListener(this, &UIConditionUnlock::OnUnlockFeature);
}

void UIConditionUnlock::OnDestroy() {
    GameSignals::OnUnlockFeature.RemoveListener(this, &UIConditionUnlock::OnUnlockFeature);
}

void UIConditionUnlock::OnBeforeCheck() { AddCondition(SessionPref::IsUnlockFeature(type)); }
