#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

// Everywhere in the game x points right, y points up, and angles are degrees counter-clockwise.
using Vec2 = glm::vec2;

inline constexpr float DEGREES_PER_RADIAN = 180 / std::numbers::pi_v<float>;

template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

// Turns from one angle towards another by the shorter way; t is clamped to [0, 1].
inline float LerpAngle(float from, float to, float t) {
    return from + std::remainder(to - from, 360.0f) * std::clamp(t, 0.0f, 1.0f);
}

// The unit vector along v, or zero for a vector too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : Vec2(0);
}

// The rotation that turns the up axis along the direction.
inline float RotationFacing(Vec2 direction) { return std::atan2(direction.y, direction.x) * DEGREES_PER_RADIAN - 90; }

// Rounds half to even, and stops at the ends of the range instead of wrapping.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

// Space kept free on each side of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Shrink(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

// Scale, then rotation, then translation: where a space's axes and origin lie in another space.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    static Affine From(Vec2 translation, float rotation, Vec2 scale);
    Vec2 operator*(Vec2 point) const { return origin + x * point.x + y * point.y; }
    Affine operator*(const Affine& inner) const {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, *this * inner.origin};
    }
    // The upright box around the transformed rectangle.
    Rect operator*(const Rect& rect) const;
    Vec2 Scale() const { return {glm::length(x), glm::length(y)}; }
    // A space scaled to nothing has no inverse; every point then maps to its origin.
    Affine Inverse() const;
};
