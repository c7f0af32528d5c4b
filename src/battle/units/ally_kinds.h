#pragma once

#include "battle/units/ally_object.h"
#include "battle/units/bladed.h"

// Its skill hits everything around its target.
class SpearAlly : public AllyObject {
    void BeforeAttack() override;
    void ActiveAttackSound() override;
};

// Its blades also push back and stun, at its own chances.
class BladeAlly : public Bladed<AllyObject> {
public:
    void SetStatisticBuff(float statScale) override;

private:
    void Arm(KnightBlade& blade) override;
};

// Heals from any distance. Its skill doubles the heal.
class HealerAlly : public AllyObject {
public:
    void DeclareEvents(AnimationEvents& events) override;
    void SetStatisticBuff(float statScale) override;
    void HealAlly();

private:
    void FindNearTarget() override;
};
