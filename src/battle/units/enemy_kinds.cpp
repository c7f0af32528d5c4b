/*
 * Implements the enemies that shoot and the one that heals. Animation events drive both: each
 * event named in DeclareEvents calls the bound method. A shooter creates a bullet, fills it in and
 * aims it, and the bullet does its harm later by itself. The healer replaces the search for a
 * target, and its currentTarget is then the unit to heal.
 */
#include "battle/units/enemy_kinds.h"

#include "battle/level_manager.h"
#include "battle/units/ranger_weapon.h"
#include "engine/animation/animator.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(ArcherEnemy);
REGISTER_COMPONENT(BalistaEnemy);
REGISTER_COMPONENT(CanonEnemy);
REGISTER_COMPONENT(CatapultsEnemy);
REGISTER_COMPONENT(GunnerEnemy);
REGISTER_COMPONENT(WizardEnemy);
REGISTER_COMPONENT(SpearEnemy);
REGISTER_COMPONENT(TankerEnemy);
REGISTER_COMPONENT(BladeEnemy);
REGISTER_COMPONENT(HealerEnemy);

void RangerEnemy::Declare(Fields& fields) {
    EnemyObject::Declare(fields);
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Required("pointBullet", pointBullet);
}

void RangerEnemy::DeclareEvents(AnimationEvents& events) {
    EnemyObject::DeclareEvents(events);
    events.On("ForceAttack", Callback(&RangerEnemy::ForceAttack));
}

void RangerEnemy::Attack() {
    // The lines below dereference currentTarget, so they rely on this test to turn the attack away
    // first.
    if (!ReadyToStrike()) return;
    RangerWeapon& bullet = bulletTemplate.CreateAt(pointBullet->WorldPosition());
    bullet.Damage = damage;
    bullet.target = currentTarget;
    bullet.owner = this;
    // It must be set before the bullet starts, because the start multiplies the bullet's size by
    // it.
    bullet.scaleSize = scaleSize;
    bullet.AimAt(currentTarget->Position());
    ActiveAttackSound();
}

// The base's DeclareEvents is not called, so HealAlly is the one event bound here.
void HealerEnemy::DeclareEvents(AnimationEvents& events) { events.On("HealAlly", Callback(&HealerEnemy::HealAlly)); }

// With nobody hurt it turns to the first enemy, or keeps its target for as long as a wall stands.
void HealerEnemy::FindNearTarget() {
    // An attack under way is not given a new patient, however badly another unit is hurt.
    if (isAttacking) return DropAttackWithoutTarget();
    const LevelManager& level = *LevelManager::Instance;
    EnemyObject* patient = Combat::MostHurt(level.EnemyObjects());
    if (!patient && level.WallObjects().empty()) {
        if (level.EnemyObjects().empty()) return;
        patient = level.EnemyObjects().front().Get();
    }
    Tend(patient);
}

void HealerEnemy::HealAlly() {
    if (!currentTarget) return;
    // The damage stat serves as the amount healed.
    currentTarget->GetHeal(damage, this);
    Combat::PlaySound(TagType::Healer);
}
