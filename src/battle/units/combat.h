#pragma once

#include <vector>

#include "battle/units/base_object.h"
#include "engine/physics/layers.h"
#include "framework/enums.h"

// The rules that units of both sides and their weapons share.
namespace Combat {

void PlaySound(TagType tag);
void ShowDestruction(Vec2 position);

// With that chance in percent, pushes a living enemy unit by `force` hundredths of a world unit.
void Knockback(BaseObject& victim, Vec2 direction, float rate, float force);
// Everything with health that the circle touches.
TargetList InCircle(Vec2 center, float radius, LayerMask layers);
// The nearest to the point, and among equals the earlier; none when nothing is in sight.
BaseObject* Nearest(const TargetList& candidates, Vec2 point, const BaseObject* except = nullptr);

// Searches for the least distance or health start from here, and never find more.
inline constexpr float SEARCH_LIMIT = 9999;

// The damaged unit with the least health, and among equals the earlier; none when nobody is hurt.
template <class Unit>
Unit* MostHurt(const std::vector<Handle<Unit>>& units) {
    Unit* chosen = nullptr;
    float least = SEARCH_LIMIT;
    for (const Handle<Unit>& entry : units) {
        Unit* unit = entry.Get();
        if (!unit || unit->CurrentHP() >= std::min(unit->rawHPReact, least)) continue;
        chosen = unit;
        least = unit->CurrentHP();
    }
    return chosen;
}

}  // namespace Combat
