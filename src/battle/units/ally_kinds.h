#pragma once

#include <vector>

#include "battle/units/ally_object.h"

class KnightBlade;

// Its skill hits everything around its target.
class SpearAlly : public AllyObject {
    void BeforeAttack() override;
    void ActiveAttackSound() override;
};

// Never attacks: it pushes into the nearest enemy, and the blades that circle it do the harm.
class BladeAlly : public AllyObject {
public:
    void Declare(Fields& fields) override;
    void SetStatisticBuff(float statScale) override;

private:
    void OnStart() override;
    void MoveToTarget() override { PushAlong(Normalized(dirMove)); }
    void SetAnimation(bool /*active*/) override {}
    void RotToTarget() override {}
    void InitKnight();

    std::vector<Handle<KnightBlade>> knights;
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
