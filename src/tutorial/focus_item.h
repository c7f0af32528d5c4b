#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class SpotlightGuide;
class TutorialStep;

// The spotlight: covers the screen around one control until that control is clicked. It follows the control, and
// closes if the control goes away, so that it can never leave the player with nothing to tap.
class FocusItem : public Component {
public:
    void Declare(Fields& fields) override;

    // Does nothing without a target.
    void ShowView(Object* control);
    void ShowView(ObjectRef control) { ShowView(control.Get()); }
    // Without the animation.
    void TargetButton(ObjectRef control);
    // Shrinks the hole from the whole screen onto a place.
    Tween ShowViews(Vec2 position, Vec2 size);
    void UpdateViewByCover();
    void MarkComplete() { CloseToComplete(); }

    Object& FocusTrs() const { return *focusTrs; }
    // None while the spotlight is hidden.
    Object* Target() const { return object().IsActive() ? target.Get() : nullptr; }

    // Room for a scripted tutorial to note its step. The spotlight itself never looks at it.
    TutorialStep* _step = nullptr;

private:
    void OnUpdate() override;
    void Open(Object& control);
    void SettleOnTarget();
    void CloseToComplete();

    Handle<Object> holderTrs;
    Handle<Object> rightTrs;
    Handle<Object> leftTrs;
    Handle<Object> upTrs;
    Handle<Object> downTrs;
    Handle<Object> focusTrs;
    // Keeps taps from the controls that the hole still shows while it shrinks.
    Handle<Object> shield;
    Handle<SpotlightGuide> guide;

    Handle<Object> target;
    bool hasTarget = false;
    Tween shrinking;
};
