/*
 * Carries out the shared battle rules as free functions that keep no state of their own. InCircle
 * turns the colliders that physics reports into a list of handles, and Nearest picks one unit from
 * such a list. Handles are resolved when they are read, so a list may outlive some of its units.
 * Knockback moves its victim by a tween and does no damage.
 */
#include "battle/units/combat.h"

#include "battle/battle_view.h"
#include "battle/effects/pool_effect.h"
#include "battle/sound_manager.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"

namespace {

constexpr float KNOCKBACK_SECONDS = 0.25f;
constexpr float BOSS_MARGIN = 1.5f;

// A knockback overrules the arena's bounds while it lasts, and an army's blows would keep a boss out of sight.
Vec2 WellInsideArena(Vec2 point) {
    const BattleView& arena = *BattleView::Current;
    // An arena from -5 to 5 keeps a boss between -3.5 and 3.5. The clamp needs an arena more than
    // 3 units wide and high, or its bounds would cross.
    return glm::clamp(point, Vec2(arena.MinX(), arena.MinY()) + BOSS_MARGIN,
                      Vec2(arena.MaxX(), arena.MaxY()) - BOSS_MARGIN);
}

}  // namespace

void Combat::PlaySound(TagType tag) {
    if (SoundManager::Instance) SoundManager::Instance->ActiveSFXSound(tag);
}

void Combat::ShowDestruction(Vec2 position) { PoolDestroyEffect::Instance->ShowEffect(position); }

void Combat::Knockback(BaseObject& victim, Vec2 direction, float rate, float force) {
    // The chance is rolled last, so the dead and the units that are not enemies cost no roll.
    if (victim.CurrentHP() <= 0 || !victim.AsEnemy() || !Random::Chance(rate)) return;
    // Only the direction's angle counts, not its length: a force of 150 lands the victim 1.5 units
    // away.
    const Vec2 landing = victim.Position() + Normalized(direction) * force / 100.0f;
    Tween::Move(victim, victim.isBoss ? WellInsideArena(landing) : landing, KNOCKBACK_SECONDS).SetEase(Ease::OutSine);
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
    // Squared distances order the same as plain ones and need no root, so the limit is squared as
    // well.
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
