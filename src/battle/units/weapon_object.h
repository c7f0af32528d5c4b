#pragma once

#include "battle/units/character_object.h"
#include "engine/core/color.h"
#include "engine/physics/collider.h"

// Hits whatever of its one target layer comes into its trigger while the battle runs.
class WeaponObject : public Component, public TriggerListener {
public:
    void Declare(Fields& fields) override;
    void OnTriggerEnter(Collider& other) override;

    bool IsActiveSkill() const;
    void SetColor(Color color) const;

    // Credited with the kills, for as long as it lives.
    Handle<CharacterObject> owner;
    Handle<BaseObject> target;
    float Damage = 0;
    // Rates are in percent, and the force in hundredths of a world unit.
    float knockbackRate = 0;
    float knockbackForce = 0;
    float skillRate = 0;

protected:
    virtual void OnTriggerTarget(BaseObject& hit);
    virtual void OnGetDamage(BaseObject& /*hit*/) {}
    virtual void AfterTrigger(BaseObject& hit) { KnockbackEnemy(hit); }
    virtual void KnockbackEnemy(BaseObject& hit);

    void Hurt(BaseObject& hit) const { hit.GetDamage(Damage, owner.Get()); }

    Handle<RigidBody> rigid;
    LayerMask layerTarget;
};

// Circles its unit. Its skill is a stun.
class KnightBlade : public WeaponObject {
    void OnGetDamage(BaseObject& hit) override;
};

// Its damage is the template's, and it has no owner.
class KnightAxe : public WeaponObject {
    void OnGetDamage(BaseObject& hit) override;
};
