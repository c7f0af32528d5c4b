/*
 * Gives three ally kinds their own fighting style through the hooks of AllyObject. The spear adds
 * area damage ahead of the normal strike, the blade unit passes its stats on to its blades, and
 * the healer picks patients instead of enemies and heals on its own animation event.
 */
#include "battle/units/ally_kinds.h"

#include "battle/effects/effect_manager.h"
#include "battle/level_manager.h"
#include "battle/units/combat.h"
#include "battle/units/weapon_object.h"
#include "config/formulas/card_stats.h"
#include "engine/animation/animator.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(SpearAlly);
REGISTER_COMPONENT(BladeAlly);
REGISTER_COMPONENT(HealerAlly);

void SpearAlly::BeforeAttack() {
    if (!Random::Chance(skillRate)) return;
    const BaseObject& target = *currentTarget;
    if (auto* effect = EffectManager::Create<AOESpearEffect>(target.Position())) effect->Show(target.scaleBody);
    // Rolled once before the loop, so a critical hit applies to all bystanders or to none.
    const float hit = RollHit(SessionPref::GetUpgradeStatIngame(CardType::CRITRATE));
    for (const Handle<BaseObject>& bystander : Combat::InCircle(target.Position(), target.scaleBody, targetLayer)) {
        // The target is skipped because Attack() strikes it right after this hook.
        if (bystander != &target) bystander->GetDamage(hit, this);
    }
}

void SpearAlly::ActiveAttackSound() { Combat::PlaySound(TagType::Spear); }

void BladeAlly::SetStatisticBuff(float statScale) {
    AllyObject::SetStatisticBuff(statScale);
    // Blades hold copies of the damage, so a recompute reaches them only by handing it over again.
    InitKnight();
}

// The rates are filled in during OnStart, after which InitKnight runs again and replaces what an
// earlier call handed over.
void BladeAlly::Arm(KnightBlade& blade) {
    blade.knockbackRate = knockbackRate;
    blade.knockbackForce = knockbackForce;
    blade.skillRate = skillRate;
}

// The base version is not called, so the "Attack" event stays unbound here.
void HealerAlly::DeclareEvents(AnimationEvents& events) { events.On("HealAlly", Callback(&HealerAlly::HealAlly)); }

void HealerAlly::SetStatisticBuff(float statScale) {
    AllyObject::SetStatisticBuff(statScale);
    animator->SetSpeed(speedAttack);
}

void HealerAlly::FindNearTarget() {
    if (isAttacking) return DropAttackWithoutTarget();
    const std::vector<Handle<AllyObject>>& army = LevelManager::Instance->AllyObjects();
    if (army.empty()) return;
    AllyObject* hurt = Combat::MostHurt(army);
    Tend(hurt ? hurt : army.front().Get());
}

void HealerAlly::HealAlly() {
    if (!currentTarget) return;
    // Damage serves as the amount healed, and GetHeal caps the result at the patient's maximum.
    currentTarget->GetHeal(Random::Chance(skillRate) ? damage * 2 : damage, this);
    Combat::PlaySound(TagType::Healer);
}
