/*
 * Finds labels and controls, measures where they show, and tells whether a tap would land on them.
 * Lookup by name and Sight::Now walk the same canvases, but the lookup also takes what is clipped
 * away, so a control it finds may need BringWithinReach before it can be tapped. Battlefield
 * labels lie outside the canvases and go through the main camera instead. Rectangles hold for the
 * moment of the call and go stale once the game moves on.
 */
#include "playtest/sight.h"

#include <charconv>

#include "engine/scene/scenes.h"
#include "engine/ui/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"
#include "tutorial/focus_item.h"

namespace {

// Matches the names from the last to the first, on the way up from the object.
bool Matches(const Object& object, std::string_view names) {
    // For "PausePopup/cheatBtn" and an object at PausePopup/Panel/cheatBtn, the last name matches
    // at once, Panel is skipped, and PausePopup completes the match. The object itself need not
    // match, so "PausePopup" alone also fits whatever lies beneath it.
    for (const Object* step = &object; step; step = step->Parent()) {
        const std::size_t slash = names.rfind('/');
        // Without a slash, npos + 1 wraps round to 0 and the whole of the names is compared.
        if (step->Name() != names.substr(slash + 1)) continue;
        if (slash == std::string_view::npos) return true;
        names = names.substr(0, slash);
    }
    return false;
}

// Looking for a single group at 0 is enough, since partial fades such as 0.5 within 0.1 still
// leave something to see.
bool IsFadedOut(const Object& object) {
    const auto* group = object.Get<CanvasGroup>();
    return (group && group->alpha <= 0) || (object.Parent() && IsFadedOut(*object.Parent()));
}

template <class T>
T* FindTarget(std::string_view target) {
    int toSkip = 0;
    if (const std::size_t hash = target.find('#'); hash != std::string_view::npos) {
        // The rest must be a whole number from 0: "#", "#1x" and "#-1" find nothing, rather than
        // falling back to the first match.
        const auto [stop, error] = std::from_chars(target.begin() + hash + 1, target.end(), toSkip);
        if (error != std::errc() || stop != target.end() || toSkip < 0) return nullptr;
        target = target.substr(0, hash);
    }
    T* found = nullptr;
    Canvas::VisitAll([&](const Object& object, const Canvas::Context& context) {
        if (found || context.alpha <= 0 || !Matches(object, target)) return;
        T* part = object.Get<T>();
        // Objects without a running T do not use up the number. With "#1" the first match lowers
        // it to 0 and the second is taken.
        if (part && part->IsRunning() && toSkip-- == 0) found = part;
    });
    return found;
}

}  // namespace

Sight Sight::Now() {
    Sight sight;
    Canvas::VisitAll([&](const Object& object, const Canvas::Context& context) {
        const auto isShown = [&](const Rect& rect) {
            return context.alpha > 0 && !rect.Intersection(context.clip).IsEmpty();
        };
        if (const auto* label = object.Get<Label>(); label && label->IsRunning() && label->color.a > 0) {
            const Rect rect = object.WorldTransform() * label->LaidOut().bounds;
            if (isShown(rect)) sight.texts.push_back({label, rect});
        }
        if (auto* control = object.Get<Control>(); control && control->IsRunning()) {
            const Rect rect = PointerHandler::TouchArea(object);
            // A control may be interactable by itself and yet sit in a context that is not, so
            // enabled needs both.
            if (isShown(rect))
                sight.controls.push_back({control, rect, control->IsInteractable() && context.interactable});
        }
    });
    return sight;
}

std::vector<Sight::Text> Sight::BattlefieldTexts() {
    std::vector<Text> texts;
    const Camera* camera = Camera::Main();
    if (!camera) return texts;
    // Label bounds are in art units. This is applied before the object's own transform, which
    // works in world units.
    const Affine artToWorld = Affine::From(Vec2(0), 0, Vec2(1 / Camera::ART_UNITS_PER_WORLD_UNIT));
    for (const Label* label : Scenes::FindAll<Label>()) {
        const Object& object = label->object();
        // Labels under a canvas are left to Sight::Now. No canvas context supplies the alpha here,
        // hence the walk up in IsFadedOut.
        if (object.GetInParents<Canvas>() || !label->IsRunning() || label->color.a <= 0 || IsFadedOut(object)) continue;
        const Rect world = object.WorldTransform() * artToWorld * label->LaidOut().bounds;
        const Rect rect{camera->WorldToScreen(world.min), camera->WorldToScreen(world.max)};
        if (!rect.Intersection(Screen::Bounds()).IsEmpty()) texts.push_back({label, rect});
    }
    return texts;
}

Control* FindControl(std::string_view target) { return FindTarget<Control>(target); }

Label* FindLabel(std::string_view target) { return FindTarget<Label>(target); }

Object* Spotlighted() {
    const FocusItem* spotlight = Scenes::Find<FocusItem>();
    return spotlight ? spotlight->Target() : nullptr;
}

bool IsReachable(const Control& control) {
    return Input::Receiver(control.object().WorldPosition()) == &control.object();
}

bool BringWithinReach(const Control& control) {
    if (IsReachable(control)) return true;
    std::vector<std::pair<ScrollView*, float>> scrolled;
    for (const Object* step = control.object().Parent(); step; step = step->Parent()) {
        auto* list = step->Get<ScrollView>();
        if (!list) continue;
        // The offset is noted before scrolling, from the innermost list outwards, so that a vain
        // attempt can be undone.
        scrolled.emplace_back(list, list->Offset());
        list->ScrollIntoView(control);
    }
    if (IsReachable(control)) return true;
    // A finger could not have scrolled a covered list either.
    for (const auto& [list, offset] : scrolled) {
        if (list->Offset() != offset) list->ScrollTo(offset);
    }
    return false;
}
