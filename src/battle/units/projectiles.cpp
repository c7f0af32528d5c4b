/*
 * Decides what each projectile does to what it hits and when it is used up. WeaponObject calls
 * OnGetDamage after the knockback and any bounce, so destroying the projectile there comes last.
 * Single shots hurt the unit they touched, while bursting ones damage a circle and ignore which
 * unit set them off.
 */
#include "battle/units/projectiles.h"

#include "battle/effects/effect_manager.h"
#include "engine/scene/authoring.h"
#include "framework/constants.h"

REGISTER_COMPONENT(ArrowArcher);
REGISTER_COMPONENT(BulletBalista);
REGISTER_COMPONENT(BulletGunner);
REGISTER_COMPONENT(BulletCanon);
REGISTER_COMPONENT(BulletCatapults);
REGISTER_COMPONENT(BulletWizard);

using GameplayConstance::RANGE_AOE_DAMAGE_CANON;
using GameplayConstance::RANGE_AOE_DAMAGE_WIZARD;

void ArrowArcher::ActiveSkill() {
    totalHit = 2;
    ShowSkillLook();
    RangerWeapon::ActiveSkill();
}

void ArrowArcher::OnGetDamage(BaseObject& hit) {
    Hurt(hit);
    // Without the skill the count goes from 1 to 0 on the first hit; with it, from 2 to 1, and the
    // second hit ends the arrow.
    if (--totalHit == 0) object().Destroy();
}

void BulletGunner::OnGetDamage(BaseObject& hit) {
    Hurt(hit);
    object().Destroy();
}

template <class Effect>
void SiegeBullet<Effect>::OnGetDamage(BaseObject& /*hit*/) {
    DamageArea(RANGE_AOE_DAMAGE_CANON);
    // The damage is already done by now, so a missing effect costs only the look.
    if (const Effect* effect = EffectManager::Create<Effect>(object().WorldPosition())) {
        // The particles fly at 5 units a second, so they end at the edge of the blast.
        effect->Particles().SetStartLifetime(BlastSize(RANGE_AOE_DAMAGE_CANON) / 10);
        TintIfEnemy(*effect);
    }
    object().Destroy();
}

// The template's body is in this source file, so each effect it serves must be instantiated here.
template class SiegeBullet<EffectAOECanon>;
template class SiegeBullet<EffectAOECatapults>;

void BulletWizard::ActiveSkill() {
    // This doubles what is there already, so the shooter must set Damage before it calls the
    // skill.
    Damage *= 2;
    ShowSkillLook();
    RangerWeapon::ActiveSkill();
}

void BulletWizard::OnGetDamage(BaseObject& /*hit*/) {
    DamageArea(RANGE_AOE_DAMAGE_WIZARD);
    if (auto* effect = EffectManager::Create<EffectAOEWizard>(object().WorldPosition())) {
        // Without bonuses the scale is 1; a range of 2 with a bonus of 0.5 gives 2.5 / 2 = 1.25.
        effect->object().SetScale(BlastSize(RANGE_AOE_DAMAGE_WIZARD) / RANGE_AOE_DAMAGE_WIZARD);
        if (isActiveSkill) {
            effect->ActiveSkill();
        } else {
            TintIfEnemy(*effect);
        }
    }
    object().Destroy();
}
