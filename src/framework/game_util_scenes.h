#pragma once

#include <string_view>

#include "engine/core/action.h"
#include "engine/scene/scenes.h"

// Changes of scene, hidden behind the curtain.
namespace GameUtil {

// The scene comes alive once the screen is covered, right after the callback.
void ChangeScene(std::string_view name, LoadSceneMode mode, Action extraCallback = {});
// For a callback that does the scene work itself.
void ChangeSceneEffect(Action callback);
// Makes a loaded scene the one that new objects go to.
void ActiveScene(std::string_view name, std::string_view expectedActive);

}  // namespace GameUtil
