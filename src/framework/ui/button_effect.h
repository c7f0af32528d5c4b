#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"

// Answers a press with a quick change of size and a click, also while the game is paused.
class ButtonEffect : public PointerHandler {
public:
    void Declare(Fields& fields) override;

private:
    // From the authored scale.
    void OnCreate() override;
    void OnPointerDown(Vec2 point) override;
    void OnDisable() override;

    // Added to the authored scale; below 0 the control sinks in.
    float scaleValue = 0.1f;
    float scaleTime = 0.2f;
    float easingTime = 0.03f;
    Ease ease = Ease::Linear;
    // For a control whose screen plays the click itself.
    bool silent = false;
    float baseScale = 1;
    float maxScale = 1;
    Tween _btnSequence;
};
