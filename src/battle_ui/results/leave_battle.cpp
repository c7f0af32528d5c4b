/*
 * Takes a finished or abandoned run back to the home screen: time runs again, the scenes are
 * swapped and the run's saved data is cleared.
 */
#include "battle_ui/results/leave_battle.h"

#include "engine/scene/time.h"
#include "framework/game_util_scenes.h"
#include "home/shell/main_menu_ui.h"
#include "save/session_run.h"

void LeaveBattle() {
    Time::SetScale(1);
    GameUtil::ChangeSceneEffect([] {
        // Home becomes the active scene before Gameplay is unloaded.
        GameUtil::ActiveScene("Home", "Gameplay");
        Scenes::Unload("Gameplay");
        SetActive(MainMenuUI::Instance, true);
    });
    SessionPref::ClearSaveData();
}
