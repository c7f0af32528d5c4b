/*
 * Lays out, visits and draws the enabled canvases from back to front. VisitTree hands each object
 * the alpha, clip and touch flags gathered on the way down, and DrawAll turns them into tints and
 * clips. Canvases join a shared list when enabled and leave it when disabled, and the order of
 * that list settles ties in sortOrder.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/run_state.h"
#include "engine/render/painter.h"
#include "engine/scene/authoring.h"
#include "engine/ui/graphic.h"
#include "engine/ui/screen.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);
REGISTER_COMPONENT(SafeArea);

namespace {

struct ShownCanvases {
    std::vector<Canvas*> list;
};

std::vector<Canvas*> BackToFront() {
    // Sorts a copy, so the list itself keeps the order of enabling, which the stable sort
    // preserves among equals.
    std::vector<Canvas*> canvases = RunState<ShownCanvases>().list;
    std::ranges::stable_sort(canvases, {}, &Canvas::sortOrder);
    return canvases;
}

// The context is passed by value, so what a group or clip changes reaches its own subtree and no
// sibling.
void VisitTree(Object& object, Canvas::Context context, const Canvas::Visitor& visit) {
    if (const auto* group = object.Get<CanvasGroup>()) {
        context.alpha *= group->alpha;
        // The flags can only be switched off on the way down; a group cannot give back what one
        // above it took.
        context.takesTouches &= group->blocksRaycasts;
        context.interactable &= group->interactable;
    }
    visit(object, context);
    if (object.Children().empty()) return;
    // Comes after the visit, so a clip cuts the children but not its own object. Nested clips
    // leave their common part.
    if (object.Get<Clip>()) context.clip = context.clip.Intersection(object.WorldRect());
    for (const auto& child : object.Children()) {
        // A nested canvas is in the list itself and would be visited twice. It starts there with a
        // fresh context, without the alpha or clip from above.
        if (child->IsActive() && !child->Get<Canvas>()) VisitTree(*child, context, visit);
    }
}

bool IsInSight(const Graphic& graphic, const Rect& clip) {
    // Outlines and covering pictures reach a little beyond their rectangles.
    constexpr Insets REACH{-40, -40, -40, -40};
    // The rectangle says nothing about where such a graphic draws, so it cannot be ruled out.
    if (!graphic.StaysInArea()) return true;
    return !REACH.Shrink(graphic.object().WorldTransform() * graphic.Area()).Intersection(clip).IsEmpty();
}

}  // namespace

void Canvas::VisitAll(const Visitor& visit) {
    for (const Canvas* canvas : BackToFront()) {
        VisitTree(canvas->object(), {.canvas = canvas, .clip = Screen::Bounds()}, visit);
    }
}

void Canvas::LayOutAll() {
    for (const Canvas* canvas : BackToFront()) {
        // Comes before the layout, which has to work with the current size of the screen.
        canvas->FitToScreen();
        RebuildLayout(*canvas);
    }
}

void Canvas::DrawAll(Painter& painter) {
    painter.SetView(Screen::CanvasToPixels());
    // Mirrors the clip last pushed. One clip stays pushed throughout, replaced only when the next
    // graphic needs another, so the single pop at the end balances.
    Rect clip = Screen::Bounds();
    painter.PushClip(clip);
    VisitAll([&](const Object& object, const Context& context) {
        for (const auto& component : object.Components()) {
            const auto* graphic = dynamic_cast<const Graphic*>(component.get());
            if (!graphic || !graphic->IsEnabled()) continue;
            const Color tint = graphic->color.WithAlpha(graphic->color.a * context.alpha);
            // Checked before the clip is touched, so graphics that are not drawn cause no change
            // of clip.
            if (tint.a <= 0 || !IsInSight(*graphic, context.clip)) continue;
            if (context.clip != clip) {
                painter.PopClip();
                painter.PushClip(clip = context.clip);
            }
            graphic->Draw(painter, object.WorldTransform(), tint);
        }
    });
    painter.PopClip();
}

void Canvas::Declare(Fields& fields) {
    fields.Optional("sortOrder", sortOrder);
    FitToScreen();
}

void Canvas::OnEnable() {
    RunState<ShownCanvases>().list.push_back(this);
    FitToScreen();
}

void Canvas::OnDisable() { std::erase(RunState<ShownCanvases>().list, this); }

void Canvas::FitToScreen() const {
    object().SetAnchors({});
    object().SetSizeDelta(Screen::CanvasSize());
    if (object().WorldPosition() != Vec2(0)) object().SetWorldPosition(Vec2(0));
}

void CanvasGroup::Declare(Fields& fields) {
    fields.Optional("opacity", alpha);
    fields.Optional("blocksRaycasts", blocksRaycasts);
    fields.Optional("groupInteractable", interactable);
}

void SafeArea::Arrange() {
    object().SetAnchors({.min = Vec2(0), .max = Vec2(1)});
    object().SetInsets(Screen::SafeInsets());
}
