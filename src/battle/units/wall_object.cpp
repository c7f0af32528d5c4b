/*
 * Scales a wall's health to the level before the base starts, and reports its fall to the level
 * after showing it.
 */
#include "battle/units/wall_object.h"

#include "battle/level_manager.h"
#include "battle/units/combat.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(WallObject);

void WallObject::OnStart() {
    rawHP *= LevelManager::Instance->HPStatScale();
    BaseObject::OnStart();
}

void WallObject::Death() {
    Combat::ShowDestruction(Position());
    object().Destroy();
    LevelManager::Instance->OnWallDestroyed(*this);
}
