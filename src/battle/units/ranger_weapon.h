#pragma once

#include "battle/units/weapon_object.h"

class BaseEffect;
class Image;

// A projectile. Its shooter fills it in and aims it before its start; from then on it flies straight.
class RangerWeapon : public WeaponObject {
public:
    void Declare(Fields& fields) override;

    void AimAt(Vec2 point) const;
    virtual void ActiveSkill() { isActiveSkill = true; }

    bool isEnemy = false;
    // What it may bounce to.
    TargetList targets;
    float scaleSize = 1;
    // Both are added, and are given in hundredths of a world unit. The start turns the radius into whole units.
    float speedScale = 0;
    float radiusScale = 0;
    float bouncingRate = 0;
    float bouncingCount = 0;

protected:
    void AfterTrigger(BaseObject& hit) override;

    void ShowSkillLook() const;
    // `range` is the width of the kind's blast before any bonus.
    void DamageArea(float range) const;
    float BlastSize(float range) const { return (range + radiusScale) * scaleSize; }
    void TintIfEnemy(const BaseEffect& effect) const;

    bool isActiveSkill = false;

private:
    void OnStart() override;
    void OnFixedUpdate() override;
    void OnTriggerTarget(BaseObject& hit) override;
    void Bounce(BaseObject& from);

    float speed = 0;
    Handle<Object> skillUI;
    Handle<Image> oldUI;

    bool isBounce = false;
    Handle<BaseObject> bouncedOff;
};
