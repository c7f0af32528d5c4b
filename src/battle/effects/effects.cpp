/*
 * Registers the battle's effect components and gives them their shared life: animation events
 * bound here end an effect by destroying its object, and enemy effects take the chapter's colour
 * when they are shown.
 */
#include "battle/effects/effects.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "engine/animation/animator.h"
#include "engine/scene/authoring.h"
#include "engine/ui/image.h"

REGISTER_COMPONENT(AOESpearEffect);
REGISTER_COMPONENT(EffectAOECanon);
REGISTER_COMPONENT(EffectAOECatapults);
REGISTER_COMPONENT(EffectAOEWizard);
REGISTER_COMPONENT(EffectAOEWizardEnemy);
REGISTER_COMPONENT(EffectDestroy);
REGISTER_COMPONENT(HealEffect);
REGISTER_COMPONENT(HealEffectEnemy);

void BaseEffect::DeclareEvents(AnimationEvents& events) { events.On("Destroy", Callback(&BaseEffect::Destroy)); }

// Alpha is forced to 1, so the tint is opaque whatever alpha the chapter's colour carries.
void EnemyEffect::OnShow() { Particles().SetStartColor(GameManager::Instance->chapterColor.WithAlpha(1)); }

void EffectAOEWizard::Declare(Fields& fields) {
    fields.Required("_particleSystem", _particleSystem);
    fields.Required("_animator", _animator);
    fields.Required("effectUI", effectUI);
}

void EffectAOEWizard::ActiveSkill() {
    _particleSystem->Remove();
    effectUI->SetActive(true);
    _animator->SetEnabled(true);
}

// Without the base call the "Destroy" event would go unbound; either event ends the object.
void BaseHealEffect::DeclareEvents(AnimationEvents& events) {
    BaseEffect::DeclareEvents(events);
    events.On("Clear", Callback(&BaseHealEffect::Clear));
}

void HealEffectEnemy::OnCreate() { Handle<Image>(object().Get<Image>())->color = LevelManager::Instance->EnemyColor; }
