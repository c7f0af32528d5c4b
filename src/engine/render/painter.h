#pragma once

#include "engine/assets/sprite.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/text.h"

// How much of a picture shows. Radial sweeps clockwise from the top.
enum class FillMode { None, Horizontal, Vertical, Radial };

struct SpriteStyle {
    // Multiplies the picture.
    Color color;
    FillMode fill = FillMode::None;
    float fillAmount = 1;
    // Repeats the picture at its own size instead of stretching it.
    bool tiled = false;
};

// What a frame is drawn with, back to front. Rectangles are in art units, and `transform` takes them into the view.
class Painter {
public:
    virtual ~Painter() = default;

    // Takes the view into pixels from the top left. Its scale sets how finely pictures and letters are rasterised.
    virtual void SetView(const Affine& viewToPixels) = 0;
    // Limits drawing to a rectangle of the view, within the limit already in force.
    virtual void PushClip(const Rect& rect) = 0;
    virtual void PopClip() = 0;

    virtual void DrawRect(const Rect& rect, const Affine& transform, Color color) = 0;
    // A sprite with slice borders keeps them, shrinking them only where the rectangle is too small to hold them.
    virtual void DrawSprite(Sprite sprite, const Rect& rect, const Affine& transform, const SpriteStyle& style) = 0;
    // The colour's alpha also fades outlines, icons and tagged colours.
    virtual void DrawText(const TextLayout& text, const TextStyle& style, const Affine& transform, Color color) = 0;
};
