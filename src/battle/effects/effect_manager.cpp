/*
 * Binds the list of effect templates from the scene and makes the manager the persistent instance
 * that Create uses.
 */
#include "battle/effects/effect_manager.h"

#include "engine/scene/authoring.h"
#include "framework/persistent_instance.h"

REGISTER_COMPONENT(EffectManager);

void EffectManager::Declare(Fields& fields) { fields.Required("allEffect", allEffect); }

void EffectManager::OnCreate() { BecomePersistentInstance(*this); }
