/*
 * Draws a sprite in its graphic's area, fitted to it by the chosen sizing.
 */
#include "engine/ui/image.h"

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(Image);

void Image::Declare(Fields& fields) {
    Graphic::Declare(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("sizing", sizing);
    fields.Optional("fill", fill);
    fields.Optional("fillAmount", fillAmount);
    const Anchors& anchors = object().GetAnchors();
    // Must follow the reading of `sprite`, whose size it takes. Anchors that differ stretch the
    // object with its parent, so a zero delta is then meant and stays.
    if (anchors.min == anchors.max && object().SizeDelta() == Vec2(0)) object().SetSizeDelta(NativeSize());
}

void Image::Draw(Painter& painter, const Affine& transform, Color tint) const {
    if (!sprite) return;
    Rect area = Area();
    const Vec2 ratio = area.Size() / sprite->size;
    if (sizing == Sizing::cover) {
        area = Rect::Around(area.Center(), sprite->size * std::max(ratio.x, ratio.y));
    } else if (sizing == Sizing::automatic && sprite->slice.Total() == Vec2(0)) {
        // A 100 by 50 picture in a 200 by 200 area has ratios 2 and 4. The smaller gives 200 by
        // 100, while cover takes the larger.
        area = Rect::Around(area.Center(), sprite->size * std::min(ratio.x, ratio.y));
    }
    painter.DrawSprite(sprite, area, transform, {tint, fill, fillAmount, sizing == Sizing::tile});
}
