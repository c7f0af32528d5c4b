#include "engine/ui/slider.h"

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(SliderGrip);

void Slider::Declare(Fields& fields) {
    fields.Required("fillRect", fillRect);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("value", value);
}

void Slider::SetValue(float newValue) {
    const float old = std::exchange(value, std::max(minValue, std::min(newValue, maxValue)));
    Show();
    if (value != old && onValueChanged) onValueChanged(value);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::Show() const {
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 1;
    fillRect->SetAnchors({.min = Vec2(0), .max = {share, 1}});
    fillRect->SetActive(share > 0);
}

void SliderGrip::Declare(Fields& fields) {
    Control::Declare(fields);
    fields.Required("slider", slider);
}

void SliderGrip::OnPointerDown(Vec2 point) {
    const Rect bar = object().WorldRect();
    if (IsInteractable() && !bar.IsEmpty()) slider->SetShare((point.x - bar.min.x) / bar.Size().x);
}
