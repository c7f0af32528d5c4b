#include "battle/game_manager.h"
#include "engine/scene/authoring.h"
#include "framework/ui/change_color.h"

namespace {

// Tints its pictures with the chapter's colour.
class ChangeEnemyColor : public ChangeColor {
    void OnCreate() override { ChangeAllColor(GameManager::Instance->chapterColor.WithAlpha(1)); }
};

}  // namespace

REGISTER_COMPONENT(ChangeEnemyColor);
