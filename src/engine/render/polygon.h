#pragma once

#include <array>
#include <span>

#include "engine/core/math.h"

// A textured rectangle, and what remains of it as it is moved and cut.
class Polygon {
public:
    struct Corner {
        Vec2 position;
        Vec2 uv;
    };

    // `uv` holds the texture coordinates at the rectangle's min and max.
    Polygon(const Rect& rect, const Rect& uv);

    std::span<const Corner> Corners() const { return {corners.data(), count}; }
    void Transform(const Affine& transform);
    // Keeps the side of the line through the point that the normal points to.
    void Cut(Vec2 point, Vec2 normal);
    void Clip(const Rect& rect);

private:
    // Each cut adds at most one corner: two for a fill and four for a clip.
    static constexpr std::size_t MAX_CORNERS = 10;

    std::array<Corner, MAX_CORNERS> corners;
    std::size_t count = 4;
};
