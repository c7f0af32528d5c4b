#pragma once

#include "engine/scene/component.h"

// A bar whose `fillRect` reaches from the left to the value.
class Slider : public Component {
public:
    void Declare(Fields& fields) override;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetShare(float share) { SetValue(Lerp(minValue, maxValue, share)); }

private:
    void OnCreate() override { Show(); }
    void Show() const;

    Handle<Object> fillRect;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};
