/*
 * Lets allies shoot, either one bullet at a time or in bursts won by chance. Attack fixes the aim
 * and picks the mode, Multishot spreads shots over time, and Shot builds each bullet from the
 * unit's stats and the upgrades of the current run. A bullet must be complete before it starts, so
 * Shot does all its filling in at once.
 */
#include "battle/units/ranger_ally.h"

#include "battle/level_manager.h"
#include "battle/units/combat.h"
#include "battle/units/ranger_weapon.h"
#include "config/formulas/card_stats.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "save/session_run.h"

REGISTER_COMPONENT(ArcherAlly);
REGISTER_COMPONENT(WizardAlly);

using SessionPref::GetUpgradeStatIngame;

namespace {

constexpr float MULTISHOT_INTERVAL = 0.25f;

}  // namespace

void RangerAlly::Declare(Fields& fields) {
    AllyObject::Declare(fields);
    fields.Required("bulletTemplate", bulletTemplate);
    fields.Required("pointBullet", pointBullet);
}

void RangerAlly::Attack() {
    if (!ReadyToStrike()) return;
    // The position is copied, so all shots of a burst fly to where the target stood, even if it
    // moves or dies meanwhile.
    const Vec2 aim = currentTarget->Position();
    if (!Random::Chance(GetUpgradeStatIngame(CardType::MULTISHOT_RATE))) return Shot(aim);

    // A count of n is n bursts of n shots each, and so no shot at all for 0.
    multishotCount = RoundToInt(GetUpgradeStatIngame(CardType::MULTISHOT_COUNT));
    // The bursts run side by side: a count of 3 starts three routines, which fire nine shots in
    // volleys 0.25 seconds apart.
    for (int burst = 0; burst < multishotCount; ++burst) StartRoutine(Multishot(aim));
}

Routine RangerAlly::Multishot(Vec2 targetPosition) {
    // A long burst can outlast the chapter's last level.
    for (int shot = 0; shot < multishotCount && LevelManager::Instance; ++shot) {
        Shot(targetPosition);
        co_await WaitSeconds(MULTISHOT_INTERVAL);
    }
}

void RangerAlly::Shot(Vec2 targetPosition) {
    const bool withSkill = Random::Chance(skillRate);
    RangerWeapon& bullet = bulletTemplate.CreateAt(pointBullet->WorldPosition());
    // Damage is rolled for each bullet, so shots of one burst may differ.
    bullet.Damage = RollHit(CritRate());
    bullet.target = currentTarget;
    bullet.owner = this;
    bullet.speedScale = GetUpgradeStatIngame(CardType::PROJECTILE_SPD);
    // Still in hundredths here; the bullet's start divides it by 100.
    bullet.radiusScale = GetUpgradeStatIngame(CardType::AREA_DMG_RADIUS);
    bullet.bouncingRate = GetUpgradeStatIngame(CardType::BOUNCHING_RATE);
    bullet.bouncingCount = GetUpgradeStatIngame(CardType::BOUNCHING_COUNT);
    bullet.knockbackRate = knockbackRate;
    bullet.knockbackForce = knockbackForce;
    // This has to follow the setting of Damage, which a wizard's bullet doubles in ActiveSkill.
    if (withSkill) bullet.ActiveSkill();
    // The bullet searches this list when it bounces.
    bullet.targets = LevelManager::Instance->GetAllTransformLevelObject();
    bullet.AimAt(targetPosition);
    ActiveAttackSound();
}

void ArcherAlly::Death() {
    RangerAlly::Death();
    // The count is lowered only if the archer is still not alive once the base has handled the
    // death.
    if (!IsAlive()) SessionPref::AddArcher(-1);
}

void ArcherAlly::ActiveAttackSound() { Combat::PlaySound(TagType::Archer); }

void WizardAlly::ActiveAttackSound() { Combat::PlaySound(TagType::Wizard); }
