/*
 * Declares the kinds of enemy as thin layers over a few bases. RangerEnemy holds what a shooter
 * needs, and Sounding adds a sound to any base without touching its behaviour. Every kind is a
 * class of its own, so that it can be registered as a component by name.
 */
#pragma once

#include "battle/units/bladed.h"
#include "battle/units/combat.h"
#include "battle/units/enemy_object.h"
#include "engine/scene/template.h"

class RangerWeapon;

class RangerEnemy : public EnemyObject {
public:
    void Declare(Fields& fields) override;
    void DeclareEvents(AnimationEvents& events) override;
    void Attack() override;
    // Bound to an animation event, it still passes the readiness test in Attack.
    void ForceAttack() { Attack(); }

private:
    Template<RangerWeapon> bulletTemplate;
    Handle<Object> pointBullet;
};

// A kind that differs from its base only in the sound of its attack.
template <class Base, TagType SOUND>
class Sounding : public Base {
    // Attack code calls this virtual hook, so the sound is chosen without a test of the unit's
    // kind.
    void ActiveAttackSound() override { Combat::PlaySound(SOUND); }
};

class ArcherEnemy : public Sounding<RangerEnemy, TagType::Archer> {};
class BalistaEnemy : public Sounding<RangerEnemy, TagType::Balista> {};
class CanonEnemy : public Sounding<RangerEnemy, TagType::Canon> {};
class CatapultsEnemy : public Sounding<RangerEnemy, TagType::Catapults> {};
class GunnerEnemy : public Sounding<RangerEnemy, TagType::Gunner> {};
class WizardEnemy : public Sounding<RangerEnemy, TagType::Wizard> {};
// These two wrap EnemyObject directly, so they have no bullet template and keep its attack.
class SpearEnemy : public Sounding<EnemyObject, TagType::Spear> {};
class TankerEnemy : public Sounding<EnemyObject, TagType::Tanker> {};

class BladeEnemy : public Bladed<EnemyObject> {};

// Heals units, never walls, from any distance.
class HealerEnemy : public EnemyObject {
public:
    void DeclareEvents(AnimationEvents& events) override;
    void HealAlly();

private:
    void FindNearTarget() override;
};
