/*
 * Holds what drawn components share: their common fields, the rectangle they cover, and one way to
 * read or set an object's alpha. Declare folds the listed sides into a bit mask, which Area reads
 * back to widen the local rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/render/painter.h"
#include "engine/scene/authoring.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen.h"

REGISTER_COMPONENT(Box);

void Graphic::Declare(Fields& fields) {
    fields.Optional("color", color);
    // Comes after `color`, so that an alpha given by itself overrides the one within the colour.
    fields.Optional("alpha", color.a);
    fields.Optional("depth", depth);
    fields.Optional("blocks", blocks);
    std::vector<Side> sides;
    fields.Optional("bleed", sides);
    for (const Side side : sides) bleed |= 1U << static_cast<int>(side);
}

Rect Graphic::Area() const {
    Rect area = object().LocalRect();
    if (bleed == 0) return area;
    // Screen bounds are in canvas space and Area is in local units, hence the inverse. The min and
    // max below can only widen the rectangle.
    const Rect screen = object().WorldTransform().Inverse() * Screen::Bounds();
    const bool all = Bleeds(Side::all);
    if (all || Bleeds(Side::sides) || Bleeds(Side::left)) area.min.x = std::min(area.min.x, screen.min.x);
    if (all || Bleeds(Side::sides) || Bleeds(Side::right)) area.max.x = std::max(area.max.x, screen.max.x);
    if (all || Bleeds(Side::bottom)) area.min.y = std::min(area.min.y, screen.min.y);
    if (all || Bleeds(Side::top)) area.max.y = std::max(area.max.y, screen.max.y);
    return area;
}

void Box::Draw(Painter& painter, const Affine& transform, Color tint) const {
    painter.DrawRect(Area(), transform, tint);
}

namespace {

float& AlphaOf(const Object& object) {
    // When an object has both, the group's alpha is the one used.
    if (auto* group = object.Get<CanvasGroup>()) return group->alpha;
    return Handle<Graphic>(object.Get<Graphic>())->color.a;
}

}  // namespace

float Opacity(const Object& object) { return AlphaOf(object); }

void SetOpacity(const Object& object, float alpha) { AlphaOf(object) = alpha; }
