/*
 * Loads a scene in the background while a popup plays, and switches when the popup runs its final
 * callback.
 */
#include "framework/game_util_scenes.h"

#include "framework/ui/change_scene_effect_popup.h"
#include "framework/ui/popup_manager.h"

void GameUtil::ChangeScene(std::string_view name, LoadSceneMode mode, Action extraCallback) {
    const SceneLoad load = Scenes::LoadAsync(name, mode);
    // Held back before the effect starts, or a quick load could show the new scene too early.
    load.AllowActivation(false);
    ChangeSceneEffect([load, extraCallback = std::move(extraCallback)] {
        if (extraCallback) extraCallback();
        load.AllowActivation(true);
    });
}

void GameUtil::ChangeSceneEffect(Action callback) {
    PopupManager::ShowPopup<ChangeSceneEffectPopup>().FinallyEffect = std::move(callback);
}

void GameUtil::ActiveScene(std::string_view name, std::string_view /*expectedActive*/) { Scenes::SetActive(name); }
