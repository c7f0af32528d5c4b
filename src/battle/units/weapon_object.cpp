/*
 * Turns trigger contacts into hits. OnTriggerEnter filters by game state and layer,
 * OnTriggerTarget sets the order of effects, and subclasses supply the damage in OnGetDamage.
 */
#include "battle/units/weapon_object.h"

#include "battle/game_manager.h"
#include "battle/units/combat.h"
#include "engine/core/random.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/authoring.h"
#include "engine/ui/image.h"
#include "framework/constants.h"

REGISTER_COMPONENT(KnightBlade);
REGISTER_COMPONENT(KnightAxe);

void WeaponObject::Declare(Fields& fields) {
    // Subclasses may check the body in their own Declare, so they must call this one first.
    rigid = object().Get<RigidBody>();
    fields.Required("layerTarget", layerTarget);
    fields.Optional("Damage", Damage);
}

void WeaponObject::OnTriggerEnter(Collider& other) {
    if (!GameManager::IsPlaying() || other.Layer() != layerTarget) return;
    if (auto* hit = other.object().Get<BaseObject>()) OnTriggerTarget(*hit);
}

void WeaponObject::OnTriggerTarget(BaseObject& hit) {
    // Knockback skips the dead, so pushing before the damage lets even a killing blow push. A
    // bounce also needs the projectile before OnGetDamage destroys it.
    AfterTrigger(hit);
    OnGetDamage(hit);
}

void WeaponObject::KnockbackEnemy(BaseObject& hit) {
    Combat::Knockback(hit, hit.Position() - object().WorldPosition(), knockbackRate, knockbackForce);
}

// Each call rolls anew, so ask once per hit.
bool WeaponObject::IsActiveSkill() const { return Random::Chance(skillRate); }

void WeaponObject::SetColor(Color color) const {
    for (Image* picture : object().GetAllInChildren<Image>()) picture->color = color;
}

void KnightBlade::OnGetDamage(BaseObject& hit) {
    Hurt(hit);
    if (IsActiveSkill()) hit.Stun(GameplayConstance::TIME_STUN_BLADE);
    Combat::PlaySound(TagType::Blade);
}

void KnightAxe::OnGetDamage(BaseObject& hit) {
    Hurt(hit);
    Combat::PlaySound(TagType::Axe);
}
