#pragma once

#include <vector>

#include "battle/units/combat.h"
#include "battle/units/enemy_object.h"
#include "engine/scene/template.h"

class KnightBlade;
class RangerWeapon;

class RangerEnemy : public EnemyObject {
public:
    void Declare(Fields& fields) override;
    void DeclareEvents(AnimationEvents& events) override;
    void Attack() override;
    void ForceAttack() { Attack(); }

private:
    Template<RangerWeapon> bulletTemplate;
    Handle<Object> pointBullet;
};

// A kind that differs from its base only in the sound of its attack.
template <class Base, TagType SOUND>
class Sounding : public Base {
    void ActiveAttackSound() override { Combat::PlaySound(SOUND); }
};

class ArcherEnemy : public Sounding<RangerEnemy, TagType::Archer> {};
class BalistaEnemy : public Sounding<RangerEnemy, TagType::Balista> {};
class CanonEnemy : public Sounding<RangerEnemy, TagType::Canon> {};
class CatapultsEnemy : public Sounding<RangerEnemy, TagType::Catapults> {};
class GunnerEnemy : public Sounding<RangerEnemy, TagType::Gunner> {};
class WizardEnemy : public Sounding<RangerEnemy, TagType::Wizard> {};
class SpearEnemy : public Sounding<EnemyObject, TagType::Spear> {};
class TankerEnemy : public Sounding<EnemyObject, TagType::Tanker> {};

// Never attacks: it pushes into the nearest ally, and the blades that circle it do the harm.
class BladeEnemy : public EnemyObject {
public:
    void Declare(Fields& fields) override;

private:
    void OnStart() override;
    void MoveToTarget() override { PushAlong(Normalized(dirMove)); }
    void SetAnimation(bool /*active*/) override {}
    void RotToTarget() override {}
    void InitKnight();

    std::vector<Handle<KnightBlade>> knights;
};

// Heals units, never walls, from any distance.
class HealerEnemy : public EnemyObject {
public:
    void DeclareEvents(AnimationEvents& events) override;
    void HealAlly();

private:
    void FindNearTarget() override;
};
