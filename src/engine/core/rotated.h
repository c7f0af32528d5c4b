/*
 * Turns a vector counter-clockwise: (1, 0) by 90 degrees gives about (0, 1).
 */
#pragma once

#include "engine/core/math.h"

inline Vec2 Rotated(Vec2 v, float degrees) { return Affine::From(Vec2(0), degrees, Vec2(1)) * v; }
