/*
 * Lets the list of open popups stand in for a pause counter: a closing popup resumes the game only
 * if it finds no other of its type.
 */
#include "battle/pausing_popup.h"

#include <algorithm>

#include "battle/game_manager.h"
#include "framework/ui/popup_manager.h"

void PausingPopup::OnStart() {
    if (GameManager::Instance) GameManager::Instance->Pause();
}

void PausingPopup::OnDestroy() {
    PopupUI::OnDestroy();
    // The popup leaves itself out, in case the list still holds it here.
    const auto pausing = [this](const PopupUI* open) {
        return open != this && dynamic_cast<const PausingPopup*>(open);
    };
    if (GameManager::Instance && std::ranges::none_of(PopupManager::OpenPopups(), pausing)) {
        GameManager::Instance->Resume();
    }
}
