/*
 * Moves a projectile in a straight line and handles its bounces and blasts. The shooter sets the
 * fields and calls AimAt, then OnStart applies the scales, and each fixed step moves the body
 * along its own up direction. On a hit, AfterTrigger pushes the victim and may send a copy on to
 * another target, before the kind's OnGetDamage can destroy the original.
 */
#include "battle/units/ranger_weapon.h"

#include "battle/effects/effects.h"
#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "battle/units/combat.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"

namespace {

// No unit gets this far from the origin, so a shot that is beyond it and flying away can never hit.
constexpr float OUT_OF_PLAY = 50;

}  // namespace

void RangerWeapon::Declare(Fields& fields) {
    WeaponObject::Declare(fields);
    fields.Required("speed", speed);
    fields.Optional("isEnemy", isEnemy);
    fields.Optional("skillUI", skillUI);
    fields.Optional("oldUI", oldUI);
    // The base's Declare fetches the body, so this check must come after it.
    fields.Check(static_cast<bool>(rigid), "components", "a RigidBody");
}

void RangerWeapon::AimAt(Vec2 point) const {
    object().SetWorldRotation(RotationFacing(point - object().WorldPosition()));
}

void RangerWeapon::OnStart() {
    object().SetScale(object().Scale() * scaleSize);
    // A bounce inherits a radius already in whole units. A bonus of 50 becomes 0.5 once; dividing
    // again would leave 0.005.
    if (!isBounce) radiusScale /= 100;
    LevelManager::Instance->AddBullet(*this);
}

void RangerWeapon::OnFixedUpdate() {
    const Vec2 up = object().Up();
    // The product measures how far the shot is along its own heading. At x = 60 it is 60 when
    // flying right, which ends the shot, but -60 when flying left, so a shot coming back in lives
    // on.
    if (glm::dot(object().WorldPosition(), up) > OUT_OF_PLAY) return object().Destroy();
    // A speed of 8 with a speedScale of 50 moves at 8.5 units a second.
    rigid->Move(up * (speed + speedScale / 100) * Time::FIXED_STEP);
}

// A bounce starts inside what it bounces off, and would be spent on it at once.
void RangerWeapon::OnTriggerTarget(BaseObject& hit) {
    if (bouncedOff != &hit) WeaponObject::OnTriggerTarget(hit);
}

void RangerWeapon::AfterTrigger(BaseObject& hit) {
    KnockbackEnemy(hit);
    if (Random::Chance(bouncingRate) && bouncingCount > 0) Bounce(hit);
}

void RangerWeapon::Bounce(BaseObject& from) {
    const Vec2 here = object().WorldPosition();
    // The unit just hit is left out, or it would be the nearest almost every time.
    BaseObject* next = Combat::Nearest(targets, here, &from);
    if (!next) return;

    RangerWeapon& copy = *object().Clone(nullptr).Get<RangerWeapon>();
    copy.object().SetWorldPosition(here);
    copy.isBounce = true;
    copy.bouncedOff = from;
    copy.Damage = Damage;
    copy.owner = owner;
    copy.speedScale = speedScale;
    copy.radiusScale = radiusScale;
    copy.bouncingRate = bouncingRate;
    copy.knockbackRate = knockbackRate;
    copy.knockbackForce = knockbackForce;
    copy.scaleSize = scaleSize;
    copy.targets = targets;
    copy.target = next;
    // Both lose one bounce. From a count of 2 the copy gets 1, its own copy gets 0, and that one
    // cannot bounce.
    copy.bouncingCount = --bouncingCount;
    copy.AimAt(next->Position());
    // Only the look is passed on. ActiveSkill would double the Damage of a wizard's bullet again,
    // and the copy has the doubled value.
    if (skillUI && skillUI->IsActiveSelf()) copy.ShowSkillLook();
}

void RangerWeapon::ShowSkillLook() const {
    if (skillUI) skillUI->SetActive(true);
    if (oldUI) oldUI->SetEnabled(false);
}

void RangerWeapon::DamageArea(float range) const {
    // The range is a width, so it is halved, while the bonus is added whole: 2 with 0.5 gives a
    // radius of 1.5 at scale 1.
    const float radius = (range * 0.5f + radiusScale) * scaleSize;
    for (const Handle<BaseObject>& hit : Combat::InCircle(object().WorldPosition(), radius, layerTarget)) Hurt(*hit);
}

void RangerWeapon::TintIfEnemy(const BaseEffect& effect) const {
    if (isEnemy) effect.Particles().SetStartColor(GameManager::Instance->chapterColor);
}
