/*
 * Clamps a value to its range and shows it as the fill's right anchor.
 */
#include "engine/ui/slider.h"

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(Slider);

void Slider::Declare(Fields& fields) {
    fields.Required("fillRect", fillRect);
    fields.Optional("minValue", minValue);
    fields.Optional("maxValue", maxValue);
    fields.Optional("value", value);
}

void Slider::SetValue(float newValue) {
    value = std::max(minValue, std::min(newValue, maxValue));
    Show();
}

void Slider::Show() const {
    // A value of 2 in 0 to 8 fills 0.25. An empty range counts as full, which avoids dividing by
    // zero.
    const float share = maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 1;
    fillRect->SetAnchors({.min = Vec2(0), .max = {share, 1}});
    fillRect->SetActive(share > 0);
}
