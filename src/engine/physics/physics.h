#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/physics/collider.h"

// Casts and overlaps find solid colliders whose objects are not destroyed. A position or scale that the game writes
// counts from the next frame on.
namespace Physics {

// The first collider along the line, or none. One that contains the start comes before all others.
Collider* Linecast(Vec2 from, Vec2 to, LayerMask layers);
// These two give the nearest to the start first, and among equals the older.
std::vector<Collider*> OverlapCircle(Vec2 center, float radius, LayerMask layers);
std::vector<Collider*> CircleCast(Vec2 from, float radius, Vec2 travel, LayerMask layers);

// Moves every body by one fixed step, then reports what entered the triggers.
void Step();
// Puts every object that share of the way from its last step but one to its last.
void Interpolate(float share);

}  // namespace Physics
