/*
 * Collects the rectangles an overlay should not hide by visiting the objects of the canvases
 * sorted below it. Each object is clipped and tested as a full-screen blocker, then as text,
 * control or picture, and the first match wins. A blocker empties the list, so the order of the
 * visit decides the result.
 */
#include "framework/ui/screen_marks.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/pointer.h"
#include "engine/ui/screen.h"
#include "engine/ui/scroll_view.h"

namespace {

// An icon inside a row is marked by the row's own texts and controls.
constexpr float SMALLEST_PICTURE = 160;

Rect SafeRect() { return Screen::SafeInsets().Shrink(Rect::Around(Vec2(0), Screen::CanvasSize())); }

// Half a unit of slack on each side absorbs rounding: an outer span of 0.4 to 1079.6 still covers
// 0 to 1080.
bool Covers(const Rect& outer, const Rect& inner) {
    return outer.Contains(inner.min + 0.5f) && outer.Contains(inner.max - 0.5f);
}

// Glows and shades are see-through.
constexpr float SOLID = 0.9f;

bool IsPicture(const Object& object, const Rect& rect, float alpha) {
    const auto* image = object.Get<Image>();
    // Both alphas count: 0.95 on the image times 0.9 around it gives 0.855, too faint.
    if (!image || !image->sprite || !image->IsRunning() || image->color.a * alpha < SOLID) return false;
    const Insets& slice = image->sprite->slice;
    const bool stretches = slice.left + slice.top + slice.right + slice.bottom > 0;
    return !stretches && rect.Size().x >= SMALLEST_PICTURE && rect.Size().y >= SMALLEST_PICTURE;
}

}  // namespace

bool Overlaps(const Rect& one, const Rect& other) { return !one.Intersection(other).IsEmpty(); }

std::vector<ScreenMark> FindScreenMarks(const Canvas& overlay) {
    std::vector<ScreenMark> marks;
    const Rect screen = SafeRect();
    Canvas::VisitAll([&](Object& object, const Canvas::Context& context) {
        if (context.canvas->sortOrder >= overlay.sortOrder || context.alpha <= 0) return;
        const Rect rect = object.WorldRect().Intersection(context.clip);
        if (rect.IsEmpty()) return;
        const auto* graphic = object.Get<Graphic>();
        // Marks gathered so far lie under this blocker, so they go; those visited later are kept.
        if (graphic && graphic->blocks && Covers(object.WorldTransform() * graphic->Area(), screen)) {
            marks.clear();
            return;
        }
        // Whatever fills the screen without blocking is a backdrop; as a mark it would leave an
        // overlay no free spot.
        if (Covers(rect, screen)) return;
        const auto* label = object.Get<Label>();
        const auto* control = object.Get<Control>();
        const bool isText = label && label->IsRunning() && !label->Text().empty();
        const bool isControl = control && control->IsRunning() && control->IsInteractable() && context.takesTouches;
        const auto scrolls = [&] { return object.GetInParents<ScrollView>() != nullptr; };
        if (isText) {
            // The laid-out text is measured, since the label's own rectangle can be larger.
            marks.push_back({object.WorldTransform() * label->LaidOut().bounds, &object, false, scrolls()});
        } else if (isControl) {
            marks.push_back({rect, &object, false, scrolls()});
        } else if (IsPicture(object, rect, context.alpha)) {
            marks.push_back({rect, &object, true, scrolls()});
        }
    });
    return marks;
}
