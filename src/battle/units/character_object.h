#pragma once

#include "battle/units/base_object.h"
#include "engine/animation/animation_events.h"
#include "engine/physics/layers.h"

class Animator;
class RigidBody;

// A unit: it picks a target, walks up to it and strikes on its animation's event. The level object drives it.
class CharacterObject : public BaseObject, public AnimationListener {
public:
    void Declare(Fields& fields) override;
    void DeclareEvents(AnimationEvents& events) override;

    // The whole step of one frame. It may end in the unit's death.
    void Progress();
    void InitTargetObject(TargetList targets);
    void StopAttack() { SetAnimation(false); }
    // Only before the unit's start.
    void SetScale(float scale);
    void SetScaleStat(float scale) { scaleStat = scale; }
    void InitStatisticReact();
    void FixNegativeHP();
    BaseObject* GetNearTarget() const;

    void Death() override;
    void Stun(float time) override;
    virtual void Attack();
    virtual void OnKillTarget(bool isBossKill);

    BaseObject* CurrentTarget() const { return currentTarget.Get(); }
    bool IsAttacking() const { return isAttacking; }
    bool IsStunned() const { return isStun; }

    // Written before the start, which copies them into the live stats.
    float rawDamage = 0;
    float rawSpeedMove = 0;
    float rawSpeedRotate = 0;
    float rawSpeedAttack = 0;
    float rawRadiusAttack = 0;

    float damage = 0;
    float speedMove = 0;
    float speedAttack = 0;
    float radiusAttack = 0;

protected:
    void OnStart() override;

    virtual void FindNearTarget();
    virtual void FollowTarget();
    virtual void MoveToTarget();
    virtual void SetAnimation(bool active);
    virtual void RotToTarget();
    virtual void Passive() {}
    virtual void ActiveAttackSound() = 0;

    // Whether a strike event has something to hit. Without a target the attack ends.
    bool ReadyToStrike();
    void PushAlong(Vec2 direction);
    // A healer's choice: it starts over on a new patient, and otherwise casts.
    void Tend(BaseObject* patient);
    void DropAttackWithoutTarget();
    // A target that has just died still counts.
    float TargetRawHP() const { return currentTarget ? currentTarget->rawHP : lastTargetRawHP; }

    Handle<RigidBody> rigid;
    Handle<Animator> animator;
    LayerMask targetLayer;
    Handle<BaseObject> currentTarget;
    TargetList allTargetObject;
    Vec2 dirMove{0};
    bool isAttacking = false;
    float scaleSize = 1;
    float scaleStat = 1;

private:
    bool ReachesTarget(Vec2 up, bool standing);
    void SetStunned(bool value);
    void KeepPosition();

    bool stopOnTarget = true;
    Handle<Object> stunMark;

    bool isAlive = false;
    bool isStun = false;
    float stunTimer = 0;
    float lastTargetRawHP = 0;
};
