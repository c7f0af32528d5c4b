#pragma once

#include "battle/units/character_object.h"
#include "framework/enums.h"

// An enemy unit. It takes its stats from the tables and the current level when it starts.
class EnemyObject : public CharacterObject {
public:
    void Declare(Fields& fields) override;
    void Death() override;
    EnemyObject* AsEnemy() override { return this; }

    EnemyType Type{};

protected:
    void OnStart() override;
    void ActiveAttackSound() override {}

private:
    void SetStat();
};

class EnemyDungeonObject : public EnemyObject {};

class BossObject : public EnemyDungeonObject {
public:
    void Death() override;
};
