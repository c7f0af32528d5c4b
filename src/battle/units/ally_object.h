#pragma once

#include "battle/units/character_object.h"
#include "engine/scene/template.h"
#include "framework/enums.h"

// One of the player's units. Its spawner writes the raw stats and calls SetStatisticBuff before its first frame.
class AllyObject : public CharacterObject {
public:
    void Declare(Fields& fields) override;

    // Works the stats out anew from the run, cards, workshop, buffs and blessings. The scale is that of the kind's
    // tier.
    virtual void SetStatisticBuff(float statScale);

    void GetDamage(float value, CharacterObject* objectSendDamage) override;
    void Death() override;
    void Attack() override;
    void OnKillTarget(bool isBossKill) override;

    AllyType type{};
    // Rates are in percent, and the force in hundredths of a world unit.
    float percentHPRegen = 0;
    float dodgeRate = 0;
    float knockbackRate = 0;
    float knockbackForce = 0;
    float reviveRate = 0;
    float cashOnKillScale = 1;
    float crownOnKillScale = 1;
    float skillRate = 0;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void Passive() override;
    void ActiveAttackSound() override {}

    virtual void BeforeAttack() {}
    virtual void KnockbackEnemy(Vec2 targetPosition, Vec2 pivot);

    static float CritRate();
    // The damage of one hit, which is critical that many times in a hundred.
    float RollHit(float critRate) const;

private:
    void OnSelectBuffBattle() { SetStatisticBuff(tierScale); }
    void GetUpgradeStat();
    void PayForKill() const;

    Vec2 offsetSpawn{0};
    Template<> deathTemplate;
    Template<> reviveTemplate;

    float tierScale = 1;
    float secondLoopTimer = 0;
    bool canRevive = true;
};
