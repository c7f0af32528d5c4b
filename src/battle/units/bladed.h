#pragma once

#include <vector>

#include "battle/units/weapon_object.h"
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/core/math.h"

// A kind that never attacks: it pushes straight into its target without turning, and the blades that circle it do the
// harm. Never attacking, it takes the nearest target again every frame.
template <class Base>
class Bladed : public Base {
public:
    void Declare(Fields& fields) override {
        Base::Declare(fields);
        fields.Required("knights", knights);
    }

protected:
    void OnStart() override {
        Base::OnStart();
        InitKnight();
    }

    // Every blade strikes with the unit's damage, in its name; the circling runs at its attack speed.
    void InitKnight() {
        for (const Handle<KnightBlade>& blade : knights) {
            blade->owner = this;
            blade->Damage = this->damage;
            Arm(*blade);
        }
        this->animator->SetSpeed(this->speedAttack);
    }
    // What else a kind hands its blades.
    virtual void Arm(KnightBlade& /*blade*/) {}

private:
    void MoveToTarget() override { this->PushAlong(Normalized(this->dirMove)); }
    void SetAnimation(bool /*active*/) override {}
    void RotToTarget() override {}

    std::vector<Handle<KnightBlade>> knights;
};
