#pragma once

#include <vector>

#include "engine/render/atlas.h"
#include "engine/render/painter.h"
#include "engine/render/polygon.h"

// The whole picture over a rectangle.
Polygon Stretched(const Picture& picture, const Rect& rect);

// The pieces that a sprite is drawn in: stretched, sliced or tiled over a rectangle, then cut down to its fill.
class SpriteMesh {
public:
    SpriteMesh(Sprite sprite, const Rect& rect, const SpriteStyle& style);

    // How much larger than drawn the picture's detail appears.
    Vec2 Magnification() const;
    std::vector<Polygon> Pieces(const Picture& picture) const;

private:
    // A stretch of the rectangle along one axis, and the shares of the picture that it shows.
    struct Span {
        float from, to;
        float fromShare, toShare;
    };

    std::vector<Span> Tiles(int axis) const;
    std::vector<Span> Slices(int axis, float pixels) const;
    void AddFilled(Polygon piece, std::vector<Polygon>& pieces) const;
    void AddSector(Polygon piece, float fromTurn, float toTurn, std::vector<Polygon>& pieces) const;

    Vec2 size;
    Vec2 lowBorder;
    Vec2 highBorder;
    Rect rect;
    SpriteStyle style;
    // One factor for both axes, so that corners stay round.
    float borderScale = 1;
};
