#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

class BaseObject;
class CharacterObject;
class EnemyObject;
class Label;
class ParticleSystem;

using TargetList = std::vector<Handle<BaseObject>>;

// Anything on the battlefield that has health.
class BaseObject : public Component {
public:
    void Declare(Fields& fields) override;

    // The sender may be none.
    virtual void GetDamage(float value, CharacterObject* objectSendDamage);
    virtual void GetHeal(float value, CharacterObject* objectSendHeal);
    virtual void Death() = 0;
    virtual void OnGetHealth() {}
    virtual void Stun(float /*time*/) {}
    // None for allies and walls.
    virtual EnemyObject* AsEnemy() { return nullptr; }

    // False from the moment of its death, while handles still reach it until the frame ends.
    bool IsAlive() const { return !object().IsDestroyed(); }
    Vec2 Position() const { return object().WorldPosition(); }
    float CurrentHP() const { return currentHP; }
    void SetCurrentHP(float value);

    // The radius of the spearman's skill around this object.
    float scaleBody = 1;
    float rawHP = 0;
    float rawDefend = 0;
    bool isEnemy = false;
    // The maximum.
    float rawHPReact = 0;
    bool isBoss = false;

protected:
    void OnStart() override;
    virtual void OnSpawn() {}
    // The health label and the sparks of a hit.
    void ScaleMarks(float factor) const;

private:
    void ShowHP(float value);
    void ShowHit();
    Routine CountHealUp(float shown);

    Handle<Label> hpTxt;
    Handle<ParticleSystem> hitSparks;

    float currentHP = 0;
    Handle<Object> body;
    float originScale = 1;
    float targetScale = 1;
    Tween getDameSequence;
    RoutineHandle effectHeal;
};
