#include "battle/units/combat.h"

#include "battle/effects/pool_effect.h"
#include "battle/sound_manager.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace {

constexpr float KNOCKBACK_SECONDS = 0.25f;

}  // namespace

void Combat::PlaySound(TagType tag) {
    if (SoundManager::Instance) SoundManager::Instance->ActiveSFXSound(tag);
}

void Combat::ShowDestruction(Vec2 position) { PoolDestroyEffect::Instance->ShowEffect(position); }

void Combat::Knockback(BaseObject& victim, Vec2 direction, float rate, float force) {
    if (victim.CurrentHP() <= 0 || !victim.AsEnemy() || !Random::Chance(rate)) return;
    const Vec2 landing = victim.Position() + Normalized(direction) * force / 100.0f;
    Tween::Move(victim, landing, KNOCKBACK_SECONDS).SetEase(Ease::OutSine);
}

TargetList Combat::InCircle(Vec2 center, float radius, LayerMask layers) {
    TargetList found;
    for (const Collider* collider : Physics::OverlapCircle(center, radius, layers)) {
        if (auto* body = collider->object().Get<BaseObject>()) found.emplace_back(body);
    }
    return found;
}

BaseObject* Combat::Nearest(const TargetList& candidates, Vec2 point, const BaseObject* except) {
    BaseObject* nearest = nullptr;
    float leastSquared = SEARCH_LIMIT * SEARCH_LIMIT;
    for (const Handle<BaseObject>& entry : candidates) {
        BaseObject* candidate = entry.Get();
        if (!candidate || candidate == except || !candidate->IsAlive()) continue;
        const Vec2 way = candidate->Position() - point;
        const float squared = glm::dot(way, way);
        if (squared >= leastSquared) continue;
        nearest = candidate;
        leastSquared = squared;
    }
    return nearest;
}
