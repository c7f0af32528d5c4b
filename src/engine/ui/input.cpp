/*
 * Turns input events into calls on pointer handlers and the focused text field. Dispatch queues
 * the events and passes them to Deliver, which converts pixels to canvas points and calls Press,
 * Move or Release. A single Touch carries the state from one event to the next, first as a press
 * and then perhaps as a drag. It is kept in the run state with the focus and the queue, so a
 * gesture can span frames.
 */
#include "engine/ui/input.h"

#include <deque>

#include "engine/core/run_state.h"
#include "engine/scene/faults.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"
#include "engine/ui/text_input.h"

namespace {

// Measured in canvas units from where the press began; up to this distance no drag is offered.
constexpr float DRAG_DISTANCE = 24;
// A finger that slid this far meant no tap, even where nothing can be dragged.
constexpr float TAP_DISTANCE = 100;

// `pressed` and `dragged` are not set together: a press is ended before its drag begins. Both are
// empty once a finger has slid too far with no taker, and the rest of that gesture then reaches no
// handler.
struct Touch {
    Handle<Object> pressed;
    Handle<PointerHandler> dragged;
    Vec2 start{0};
    Vec2 last{0};
};

struct InputState {
    Touch touch;
    Handle<TextInput> focused;
    std::deque<InputEvent> waiting;
};

// A copy, since a handler may add or remove others.
std::vector<Handle<PointerHandler>> HandlersOf(const Object* object) {
    std::vector<Handle<PointerHandler>> handlers;
    // No object and a destroyed one both count as having no handlers, so callers need not check
    // first.
    if (!object || object->IsDestroyed()) return handlers;
    for (const auto& component : object->Components()) {
        auto* handler = dynamic_cast<PointerHandler*>(component.get());
        if (handler && handler->IsRunning()) handlers.emplace_back(handler);
    }
    return handlers;
}

template <class Call>
void Tell(const Object* object, Call call) {
    for (const Handle<PointerHandler>& handler : HandlersOf(object)) Faults::Guard(object, [&] { call(*handler); });
}

// The first handler, from the object outwards, that accepts.
template <class Accepts>
PointerHandler* Offer(const Object* object, Accepts accepts) {
    for (; object; object = object->Parent()) {
        for (const Handle<PointerHandler>& handler : HandlersOf(object)) {
            if (accepts(*handler)) return handler.Get();
        }
    }
    return nullptr;
}

// Tells whether the object stops a touch here, not who hears of it. A graphic counts only if it
// blocks, over its area with any bleed; a handler counts over its padded touch area. A component
// that were both would be judged as a graphic.
bool IsHit(const Object& object, Vec2 point) {
    const auto covers = [point](const Rect& area) { return !area.IsEmpty() && area.Contains(point); };
    for (const auto& component : object.Components()) {
        if (!component->IsRunning()) continue;
        if (const auto* graphic = dynamic_cast<const Graphic*>(component.get())) {
            if (graphic->blocks && covers(object.WorldTransform() * graphic->Area())) return true;
        } else if (dynamic_cast<const PointerHandler*>(component.get()) && covers(PointerHandler::TouchArea(object))) {
            return true;
        }
    }
    return false;
}

void EndTouch(Touch& touch) {
    // The touch is emptied before any handler runs, so a handler that fails cannot leave it half
    // ended, to be ended again by the next event.
    const Touch ended = std::exchange(touch, {});
    if (ended.dragged) ended.dragged->OnDragEnd();
    Tell(ended.pressed.Get(), [](PointerHandler& handler) { handler.OnPointerUp(); });
}

void Press(Touch& touch, Vec2 point) {
    // A press that arrives while another is under way ends the earlier one. This comes before the
    // search for a receiver, as the handlers told here may change what lies under the point.
    EndTouch(touch);
    Object* receiver = Input::Receiver(point);
    touch = {.pressed = receiver, .start = point, .last = point};
    // Pressing anywhere but on the focused field, empty space included, takes the focus from it.
    if (const TextInput* field = Input::Focused(); field && &field->object() != receiver) Input::Focus(nullptr);
    // Declining each time makes the offer run through the receiver and all its ancestors, so a
    // list can hear of a press on one of its rows.
    Offer(receiver, [](PointerHandler& handler) {
        handler.OnPointerDownWithin();
        return false;
    });
    Tell(receiver, [point](PointerHandler& handler) { handler.OnPointerDown(point); });
}

// After 30 units of travel the press is offered as a drag on each move until a handler takes it.
// With no taker it stays a press up to 100 units, and beyond that it ends with nothing dragged, so
// no click follows.
void Move(Touch& touch, Vec2 point) {
    const Vec2 travel = point - touch.start;
    if (touch.pressed && glm::length(travel) > DRAG_DISTANCE) {
        PointerHandler* taker =
            Offer(touch.pressed.Get(), [travel](auto& handler) { return handler.TakesDrag(travel); });
        if (taker || glm::length(travel) > TAP_DISTANCE) {
            const Vec2 start = touch.start;
            EndTouch(touch);
            // `last` goes back to the start, so the first OnDrag carries the whole travel: a drag
            // taken at 30 units moves by 30, not by the final step alone.
            touch = {.dragged = taker, .start = start, .last = start};
        }
    }
    if (touch.dragged) touch.dragged->OnDrag(point, point - touch.last);
    touch.last = point;
}

// A control that is animating may have slid or shrunk away under the finger, so where the press began counts too.
void Release(Touch& touch, Vec2 point) {
    // The release point counts as a move too, so a quick flick with no move events in between is
    // still a drag and not a click.
    Move(touch, point);
    // Copied because EndTouch clears the touch. After a drag there is no pressed object, and so no
    // click. Handlers hear OnPointerUp before OnPointerClick.
    const Handle<Object> pressed = touch.pressed;
    const Vec2 start = touch.start;
    EndTouch(touch);
    if (!pressed || (pressed != Input::Receiver(point) && pressed != Input::Receiver(start))) return;
    Tell(pressed.Get(), [](PointerHandler& handler) { handler.OnPointerClick(); });
}

void Deliver(const InputEvent& event) {
    using namespace Input;
    using enum InputEvent::Kind;
    Touch& touch = RunState<InputState>().touch;
    const Vec2 point = Screen::CanvasToPixels().Inverse() * event.pixel;
    switch (event.kind) {
        // The `::` reaches the functions above; the bare names here are the enumerators.
        case Press: return ::Press(touch, point);
        case Move: return ::Move(touch, point);
        case Release: return ::Release(touch, point);
        case Cancel: return EndTouch(touch);
        case Wheel:
            // The wheel goes to what lies under the pointer, whatever a touch is doing.
            Offer(Receiver(point), [&](PointerHandler& handler) { return handler.TakesWheel(event.wheel); });
            return;
        case Text:
            if (Focused()) Focused()->Type(event.text);
            return;
        case Backspace:
            if (Focused()) Focused()->DeleteLast();
            return;
        case Submit: return Focus(nullptr);
    }
}

}  // namespace

void Input::Dispatch(std::span<const InputEvent> events) {
    std::deque<InputEvent>& waiting = RunState<InputState>().waiting;
    waiting.insert(waiting.end(), events.begin(), events.end());
    // An event is popped after its delivery, the release included. With press, release, press
    // waiting, the first two go out now and the third stays queued for the next call.
    for (bool released = false; !waiting.empty() && !released; waiting.pop_front()) {
        Faults::Guard(nullptr, [&] { Deliver(waiting.front()); });
        released = waiting.front().kind == InputEvent::Kind::Release;
    }
}

// Each object that is hit replaces the one before, so the last visited wins. One that is not
// interactable clears the answer instead, and so shields what was visited earlier. From the hit
// object the search climbs to the nearest ancestor with a running handler, but not past a canvas.
Object* Input::Receiver(Vec2 point) {
    Object* hit = nullptr;
    Canvas::VisitAll([&](Object& object, const Canvas::Context& context) {
        if (!context.takesTouches || !context.clip.Contains(point) || !IsHit(object, point)) return;
        hit = context.interactable ? &object : nullptr;
    });
    while (hit && HandlersOf(hit).empty()) hit = hit->Get<Canvas>() ? nullptr : hit->Parent();
    return hit;
}

// A field that has stopped running counts as no focus, though its handle is kept.
TextInput* Input::Focused() {
    TextInput* field = RunState<InputState>().focused.Get();
    return field && field->IsRunning() ? field : nullptr;
}

void Input::Focus(TextInput* field) { RunState<InputState>().focused = field; }
