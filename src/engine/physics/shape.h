#pragma once

#include "engine/core/math.h"

// A circle when it has a radius, otherwise a box. In world units.
struct Shape {
    Vec2 center{0};
    float radius = 0;
    Vec2 halfSize{0};
    float rotation = 0;

    bool IsCircle() const { return radius > 0; }
    bool operator==(const Shape&) const = default;
};
