#pragma once

#include "battle/units/ranger_weapon.h"

// With the skill it pierces its first target.
class ArrowArcher : public RangerWeapon {
public:
    void ActiveSkill() override;

private:
    void OnGetDamage(BaseObject& hit) override;

    int totalHit = 1;
};

// Pierces everything in its way.
class BulletBalista : public RangerWeapon {
    void OnGetDamage(BaseObject& hit) override { Hurt(hit); }
};

class BulletGunner : public RangerWeapon {
    void OnGetDamage(BaseObject& hit) override;
};

// Bursts on the first thing it touches, and shows that effect.
template <class Effect>
class SiegeBullet : public RangerWeapon {
    void OnGetDamage(BaseObject& hit) override;
};

class BulletCanon : public SiegeBullet<class EffectAOECanon> {};
class BulletCatapults : public SiegeBullet<class EffectAOECatapults> {};

// Bursts on the first thing it touches. The skill doubles its damage.
class BulletWizard : public RangerWeapon {
public:
    void ActiveSkill() override;

private:
    void OnGetDamage(BaseObject& hit) override;
};
