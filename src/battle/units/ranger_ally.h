/*
 * Declares allies that fight with projectiles; the shooting is shared, and the two kinds differ in
 * sound and in what an archer's death changes.
 */
#pragma once

#include "battle/units/ally_object.h"

class RangerWeapon;

class RangerAlly : public AllyObject {
public:
    void Declare(Fields& fields) override;
    void Attack() override;

private:
    Routine Multishot(Vec2 targetPosition);
    void Shot(Vec2 targetPosition);

    Template<RangerWeapon> bulletTemplate;
    Handle<Object> pointBullet;
    /* Running bursts read this field before each shot. */
    int multishotCount = 1;
};

class ArcherAlly : public RangerAlly {
public:
    void Death() override;

private:
    void ActiveAttackSound() override;
};

class WizardAlly : public RangerAlly {
    void ActiveAttackSound() override;
};
