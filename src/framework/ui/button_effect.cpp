/*
 * Answers a press with one sequence: scale to the pressed size, click, scale back. Both sizes are
 * fixed in OnCreate from the horizontal scale, so a press that interrupts another still ends at
 * the authored size.
 */
#include "framework/ui/button_effect.h"

#include "engine/scene/authoring.h"
#include "framework/ui/ui_sounds.h"

REGISTER_COMPONENT(ButtonEffect);

void ButtonEffect::Declare(Fields& fields) {
    fields.Optional("scaleValue", scaleValue);
    fields.Optional("scaleTime", scaleTime);
    fields.Optional("easingTime", easingTime);
    fields.Optional("ease", ease);
    fields.Optional("silent", silent);
}

void ButtonEffect::OnCreate() {
    baseScale = object().Scale().x;
    // An authored scale of 1 with the default 0.1 gives 1.1.
    maxScale = baseScale + scaleValue;
}

void ButtonEffect::OnPointerDown(Vec2 /*point*/) {
    // Otherwise two quick presses would drive the same scale at once.
    _btnSequence.Kill();
    _btnSequence = Tween::Sequence(*this)
                       .Append(Tween::Scale(*this, maxScale, scaleTime).SetEase(ease))
                       .AppendCallback([silent = silent] {
                           if (!silent) UiSounds::Play(TagType::Click);
                       })
                       .Append(Tween::Scale(*this, baseScale, easingTime).SetEase(ease))
                       .RealTime();
}

// A button that its own click hides must not come back half pressed.
void ButtonEffect::OnDisable() {
    if (_btnSequence.IsActive()) object().SetScale(baseScale);
    _btnSequence.Kill();
}
