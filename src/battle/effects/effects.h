#pragma once

#include "engine/animation/animation_events.h"
#include "engine/animation/particle_system.h"
#include "engine/scene/component.h"

class Animator;

class BaseEffect : public Component, public AnimationListener {
public:
    void DeclareEvents(AnimationEvents& events) override;

    // Only an effect that is shown from a pool gets this call.
    virtual void OnShow() {}
    virtual void ActiveSkill() {}
    void Destroy() const { object().Destroy(); }

    // The system on the effect's own object; throws when there is none.
    ParticleSystem& Particles() const { return *Handle<ParticleSystem>(object().Get<ParticleSystem>()); }
};

class AOESpearEffect : public BaseEffect {
public:
    void Show(float scale) const { object().SetScale(scale); }
};

// Its particles take the chapter's colour.
class EnemyEffect : public BaseEffect {
public:
    void OnShow() override;
};

class EffectAOECanon : public EnemyEffect {};
class EffectAOECatapults : public EnemyEffect {};
class EffectAOEWizardEnemy : public EnemyEffect {};
class EffectDestroy : public EnemyEffect {};

class EffectAOEWizard : public BaseEffect {
public:
    void Declare(Fields& fields) override;
    void ActiveSkill() override;

private:
    Handle<ParticleSystem> _particleSystem;
    Handle<Animator> _animator;
    Handle<Object> effectUI;
};

// Rides on the healed unit until its animation clears it.
class BaseHealEffect : public BaseEffect {
public:
    void DeclareEvents(AnimationEvents& events) override;
    void Clear() const { Destroy(); }
};

class HealEffect : public BaseHealEffect {};

class HealEffectEnemy : public BaseHealEffect {
    void OnCreate() override;
};
