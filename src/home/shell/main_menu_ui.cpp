/*
 * Adds the battle scene beside the menu instead of replacing it, so the menu root has to be hidden
 * separately.
 */
#include "home/shell/main_menu_ui.h"

#include "engine/scene/authoring.h"
#include "framework/game_util_scenes.h"
#include "framework/persistent_instance.h"

REGISTER_COMPONENT(MainMenuUI);

void MainMenuUI::EnterBattle() {
    GameUtil::ChangeScene("Gameplay", LoadSceneMode::Additive, [] { SetActive(Instance, false); });
}

void MainMenuUI::OnCreate() { BecomePersistentInstance(*this); }
