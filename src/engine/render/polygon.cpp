/*
 * Moves a convex textured polygon and cuts it by lines, carrying the texture coordinates along so
 * that the picture stays in place on what remains.
 */
#include "engine/render/polygon.h"

Polygon::Polygon(const Rect& rect, const Rect& uv)
    : corners{{{rect.min, uv.min},
               {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}},
               {rect.max, uv.max},
               {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}}}} {}

void Polygon::Transform(const Affine& transform) {
    for (std::size_t i = 0; i < count; ++i) corners[i].position = transform * corners[i].position;
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, normal); };
    // A polygon that only touches the line from the kept side stays as it is and gains no
    // duplicate corners.
    if (std::ranges::all_of(Corners(), [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    // Corners are rewritten in place, so the edges are read from a copy.
    const Polygon whole = *this;
    count = 0;
    const auto keep = [&](const Corner& corner) {
        if (count < MAX_CORNERS) corners[count++] = corner;
    };
    for (std::size_t i = 0; i < whole.count; ++i) {
        const Corner &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
        if (depth(from) > 0) keep(from);
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        // Exactly one end has a positive depth here, so the divisor is not zero. Depths 3 and -1
        // give 3 / 4, three quarters of the way along.
        const float t = depth(from) / (depth(from) - depth(to));
        keep({Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t)});
    }
}

void Polygon::Clip(const Rect& rect) {
    Cut(rect.min, {1, 0});
    Cut(rect.min, {0, 1});
    Cut(rect.max, {-1, 0});
    Cut(rect.max, {0, -1});
}
