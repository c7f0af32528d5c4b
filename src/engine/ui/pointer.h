#pragma once

#include "engine/scene/component.h"

// Makes its object's rectangle answer a finger. Every handler on the touched object hears of a press and a click.
// Points are in canvas space.
class PointerHandler : public Component {
public:
    // However small the rectangle, a finger has this much to hit each way.
    static constexpr float MIN_TOUCH_SIZE = 132;

    static Rect TouchArea(const Object& object);

    virtual void OnPointerDown(Vec2 /*point*/) {}
    virtual void OnPointerUp() {}
    virtual void OnPointerClick() {}

    // The rest is offered to the touched object and then to its ancestors. A drag that is taken is never a click.
    virtual void OnPointerDownWithin() {}
    virtual bool TakesDrag(Vec2 /*movement*/) { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*movement*/) {}
    virtual void OnDragEnd() {}
    virtual bool TakesWheel(float /*notches*/) { return false; }
};

// A handler that the player sees as something to tap.
class Control : public PointerHandler {
public:
    void Declare(Fields& fields) override;
    bool IsInteractable() const { return interactable; }
    virtual void SetInteractable(bool value) { interactable = value; }

private:
    bool interactable = true;
};
