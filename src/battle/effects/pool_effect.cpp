/*
 * Shows pooled effects by rotating a queue of handles, so showing one creates nothing.
 */
#include "battle/effects/pool_effect.h"

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(PoolDestroyEffect);

void PoolEffect::Declare(Fields& fields) { fields.Required("quantity", quantity); }

Object* PoolEffect::ShowEffect(Vec2 position) {
    if (effects.empty()) return nullptr;
    // From A, B, C this shows A and leaves B, C, A.
    BaseEffect& effect = *effects.emplace_back(effects.front());
    effects.pop_front();
    effect.object().SetWorldPosition(position);
    effect.object().SetActive(true);
    effect.OnShow();
    return &effect.object();
}
