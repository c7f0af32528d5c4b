/*
 * Turns drags, wheel notches and calls from game code into an offset along one axis, which
 * SetOffset writes to the content as a position. ScrollTo lays out first and clamps, while OnDrag
 * may pass the ends. OnUpdate measures the speed during a drag, then lets the content coast and
 * springs it back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/layout.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates are per second.
constexpr float FRICTION = 3.5f;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 20;
constexpr float RESTING_SPEED = 10;
constexpr float OVERSHOOT_GRIP = 0.35f;
constexpr float WHEEL_STEP = 160;

}  // namespace

void ScrollView::Declare(Fields& fields) {
    fields.Required("content", content);
    fields.Optional("horizontal", horizontal);
}

float ScrollView::Offset() const { return Along(content->Position()); }

float ScrollView::MaxOffset() const { return std::max(content->Size()[Axis()] - object().Size()[Axis()], 0.0f); }

void ScrollView::ScrollTo(float offset) {
    RebuildLayout(object());
    velocity = 0;
    SetOffset(std::clamp(offset, 0.0f, MaxOffset()));
}

void ScrollView::ScrollIntoView(ObjectRef item) {
    const Rect box = Locate(*item);
    const Rect view = object().LocalRect();
    // At most one term is nonzero for an item that fits the view: a box starting at -130 in a view
    // starting at -100 gives a shift of 30, and an item already inside gives 0.
    const Vec2 shift = glm::max(view.min - box.min, Vec2(0)) + glm::min(view.max - box.max, Vec2(0));
    ScrollTo(Offset() + Along(shift));
}

void ScrollView::CenterOn(ObjectRef item) {
    const Vec2 center = Locate(*item).Center();
    ScrollTo(Offset() + Along(-center));
}

void ScrollView::OnUpdate() {
    const float seconds = Time::RealDelta();
    if (seconds <= 0) return;
    if (dragging) {
        const float speed = std::exchange(draggedThisFrame, 0.0f) / seconds;
        // The blend follows elapsed time, not frame count: at 60 frames a second about 72% of the
        // old velocity stays. Frames without movement feed in a speed of 0, so holding still
        // before release kills the fling.
        velocity = Lerp(speed, velocity, std::exp(-VELOCITY_SMOOTHING * seconds));
        return;
    }
    const float overshoot = Overshoot();
    // At rest nothing is written, which leaves the position to whoever else sets it.
    if (overshoot == 0 && velocity == 0) return;
    velocity *= std::exp(-(overshoot == 0 ? FRICTION : 3 * SPRING) * seconds);
    if (std::abs(velocity) < RESTING_SPEED) velocity = 0;
    // The overshoot decays apart from the velocity: 100 units become about 79 after 1/60 s. Below
    // one unit it snaps to 0, or the exponential would never let the view rest.
    const float remaining = std::abs(overshoot) < 1 ? 0 : overshoot * std::exp(-SPRING * seconds);
    SetOffset(std::clamp(Offset(), 0.0f, MaxOffset()) + remaining + velocity * seconds);
}

bool ScrollView::TakesDrag(Vec2 movement) {
    dragging = std::abs(movement[Axis()]) >= std::abs(movement[1 - Axis()]);
    return dragging;
}

void ScrollView::OnDrag(Vec2 /*point*/, Vec2 movement) {
    const float step = Along(movement) * (Overshoot() == 0 ? 1 : OVERSHOOT_GRIP);
    draggedThisFrame += step;
    SetOffset(Offset() + step);
}

bool ScrollView::TakesWheel(float notches) {
    ScrollTo(Offset() - notches * WHEEL_STEP);
    return MaxOffset() > 0;
}

void ScrollView::SetOffset(float offset) const {
    const Vec2 position = content->Position();
    content->SetPosition(horizontal ? Vec2(-offset, position.y) : Vec2(position.x, offset));
}

// Worked out from the rectangles alone, since a popup that is opening is scaled to nothing.
Rect ScrollView::Locate(const Object& item) const {
    RebuildLayout(object());
    Vec2 center(0);
    for (const Object* step = &item; step && step != &object(); step = step->Parent()) center += step->LocalCenter();
    return Rect::Around(center, item.Size());
}
