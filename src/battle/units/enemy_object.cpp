/*
 * Gives an enemy its stats when it starts and reports its death to the level. A boss takes damage
 * and health from a row of its own, while other enemies scale the values of their template. Speeds
 * and attack radius come from the template for both. LevelManager and the config tables must be
 * there before an enemy starts.
 */
#include "battle/units/enemy_object.h"

#include "battle/level_manager.h"
#include "battle/units/combat.h"
#include "config/formulas/unit_stats.h"
#include "config/so_boss_stat.h"
#include "config/so_unit_template.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(EnemyObject);
REGISTER_COMPONENT(EnemyDungeonObject);
REGISTER_COMPONENT(BossObject);

void EnemyObject::Declare(Fields& fields) {
    CharacterObject::Declare(fields);
    fields.Required("Type", Type);
}

void EnemyObject::OnStart() {
    // The stats come first, so that the base's start finds them filled in.
    SetStat();
    CharacterObject::OnStart();
}

void EnemyObject::SetStat() {
    const SOUnitTemplate& units = *SOContainer::GetSO<SOUnitTemplate>();
    const auto base = [&](StatisticType stat) {
        return DataUtil::GetValueStat(stat, units.GetEnemy(Type).StatisticDefault, units.StatisticDefaults);
    };
    const LevelManager& level = *LevelManager::Instance;

    if (isBoss) {
        const SOBossStat* row = SOContainer::GetBossStat(Type);
        if (!row) throw std::logic_error("there is no boss of kind " + std::string(EnumName(Type)));
        // A tier scale of 0.5 gives a boss 1.5 times the damage and health of its row.
        const float tierScale = 1 + LevelManager::GetScaleDungeonTier();
        rawDamage = tierScale * row->Damage;
        rawHP = tierScale * row->HP;
        rigid->SetType(BodyType::Dynamic);
    } else {
        // The two scales add their bonuses instead of multiplying: 1.2 and 1.5 make 1.7, and 1 and
        // 1 leave the base value.
        rawDamage = (scaleStat + level.ATKStatScale() - 1) * base(StatisticType::Damage);
        // Health is multiplied by the unit's own scale once more, so 1.2 and 1.5 make 1.7 * 1.2 =
        // 2.04.
        rawHP = (scaleStat + level.HPStatScale() - 1) * base(StatisticType::HP) * scaleStat;
    }
    // Combat::MostHurt compares current health with this value, so a fresh unit does not count as
    // hurt.
    rawHPReact = rawHP;
    SetCurrentHP(rawHP);
    rawSpeedMove = base(StatisticType::Speed_Move) * scaleStat;
    rawSpeedRotate = base(StatisticType::Speed_Rotate) * scaleStat;
    rawSpeedAttack = (scaleStat + level.ATKSpeedStatScale() - 1) * base(StatisticType::ATK_Speed);
    rawRadiusAttack = base(StatisticType::Radius_Attack) * scaleStat;
}

void EnemyObject::Death() {
    Combat::ShowDestruction(Position());
    CharacterObject::Death();
    LevelManager::Instance->OnEnemyDeath(*this, isBoss);
}

// Shown and reported twice; the level wins only once.
void BossObject::Death() {
    Combat::ShowDestruction(Position());
    EnemyObject::Death();
    // The base has reported with the isBoss flag; this report says boss whatever the flag holds.
    LevelManager::Instance->OnEnemyDeath(*this, true);
}
