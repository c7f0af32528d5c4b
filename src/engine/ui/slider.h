#pragma once

#include "engine/ui/pointer.h"

// A bar whose `fillRect` reaches from the left to the value. It is only shown, unless a SliderGrip is beside it.
class Slider : public Component {
public:
    void Declare(Fields& fields) override;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetRange(float min, float max);
    void SetShare(float share) { SetValue(Lerp(minValue, maxValue, share)); }

    std::function<void(float)> onValueChanged;

private:
    void OnCreate() override { Show(); }
    void Show() const;

    Handle<Object> fillRect;
    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

// Lets a finger set the slider on the same object.
class SliderGrip : public Control {
public:
    void Declare(Fields& fields) override;

private:
    void OnPointerDown(Vec2 point) override;
    bool TakesDrag(Vec2 /*movement*/) override { return IsInteractable(); }
    void OnDrag(Vec2 point, Vec2 /*movement*/) override { OnPointerDown(point); }

    Handle<Slider> slider;
};
