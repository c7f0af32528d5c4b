#pragma once

#include "engine/ui/pointer.h"

// Moves its `content`, anchored at the top or the left, by drag with inertia and by wheel. The content's position is
// all the state there is, so game code may also set or tween that.
class ScrollView : public PointerHandler {
public:
    void Declare(Fields& fields) override;

    Object& Content() const { return *content; }
    // How far the content is scrolled from its start, in canvas units.
    float Offset() const;
    float MaxOffset() const;
    // These stop at the content's ends, and take effect at once.
    void ScrollTo(float offset);
    void ScrollIntoView(ObjectRef item);
    void CenterOn(ObjectRef item);

private:
    void OnUpdate() override;
    void OnDisable() override { dragging = false; }
    void OnPointerDownWithin() override { velocity = 0; }
    bool TakesDrag(Vec2 movement) override;
    void OnDrag(Vec2 point, Vec2 movement) override;
    void OnDragEnd() override { dragging = false; }
    bool TakesWheel(float notches) override;

    int Axis() const { return horizontal ? 0 : 1; }
    // The offset that a movement of the content makes.
    float Along(Vec2 movement) const { return horizontal ? -movement.x : movement.y; }
    float Overshoot() const { return Offset() - std::clamp(Offset(), 0.0f, MaxOffset()); }
    void SetOffset(float offset) const;
    Rect Locate(const Object& item) const;

    Handle<Object> content;
    bool horizontal = false;
    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
};
