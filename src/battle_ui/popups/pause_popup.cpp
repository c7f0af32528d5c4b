/*
 * Lets the player resume a paused battle or give it up. Both ways close the popup first; resuming
 * then goes through the game manager, and giving up is reported to the level manager as a loss.
 */
#include "battle_ui/popups/pause_popup.h"

#include "battle/game_manager.h"
#include "battle/level_manager.h"
#include "engine/platform/settings.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_manager.h"
#include "save/session_run.h"

REGISTER_COMPONENT(PausePopup);

void PausePopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("giveUpBtn", giveUpBtn);
    fields.Required("resumeBtn", resumeBtn);
    fields.Required("cheatBtn", cheatBtn);
}

void PausePopup::OnCreate() {
    PlayOpening(0.25f);
    giveUpBtn->OnClick(OnClickLose);
    resumeBtn->OnClick(OnClickResume);
    cheatBtn->OnClick(Cheat);
    // The cheat button shows only when the debugTools setting is on.
    SetActive(cheatBtn, Settings::Get<bool>("debugTools"));
}

void PausePopup::OnClickResume() {
    PopupManager::HidePopup();
    GameManager::Instance->Resume();
}

void PausePopup::OnClickLose() {
    PopupManager::HidePopup();
    // Giving up does not go through Resume, so the time scale is set back here, before the loss is
    // handled.
    Time::SetScale(1);
    LevelManager::Instance->Lose(true);
}

void PausePopup::Cheat() { SessionPref::AddBattleMoney(1'000'000); }
