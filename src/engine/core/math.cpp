/*
 * Rounds doubles to int without overflow, and builds, applies and inverts affine transforms.
 */
#include "engine/core/math.h"

#include <limits>

namespace {

int Saturate(double whole) {
    using Limits = std::numeric_limits<int>;
    // Casting NaN or an out-of-range double to int is undefined, so NaN becomes 0 and 3e9 stops at
    // 2147483647.
    return std::isnan(whole) ? 0 : static_cast<int>(std::clamp<double>(whole, Limits::min(), Limits::max()));
}

}  // namespace

int RoundToInt(double value) { return Saturate(std::nearbyint(value)); }
int FloorToInt(double value) { return Saturate(std::floor(value)); }
int CeilToInt(double value) { return Saturate(std::ceil(value)); }

Affine Affine::From(Vec2 translation, float rotation, Vec2 scale) {
    if (rotation == 0) return {{scale.x, 0}, {0, scale.y}, translation};
    const float sin = std::sin(rotation / DEGREES_PER_RADIAN);
    const float cos = std::cos(rotation / DEGREES_PER_RADIAN);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, translation};
}

Rect Affine::operator*(const Rect& rect) const {
    const Vec2 size = rect.Size();
    // The absolute axes add up the reach of the turned sides: a unit square turned by 45 degrees
    // gets a box about 1.41 wide.
    return Rect::Around(*this * rect.Center(), glm::abs(x) * size.x + glm::abs(y) * size.y);
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (std::abs(determinant) < 1e-20f) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, Vec2(0)};
    // The origin is still zero here, so the product applies only the inverse axes.
    inverse.origin = -(inverse * origin);
    return inverse;
}
