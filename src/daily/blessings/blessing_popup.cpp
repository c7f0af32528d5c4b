#include "daily/blessings/blessing_popup.h"

#include "battle/game_manager.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/ui/popup_manager.h"

REGISTER_COMPONENT(BlessingPopup);

void BlessingPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("bgClose", bgClose);
    fields.Required("btnClose", btnClose);
}

void BlessingPopup::OnStart() {
    if (GameManager::Instance) GameManager::Instance->Pause();
    PlayOpening();
    bgClose->OnClick(Close);
    btnClose->OnClick(Close);
}

void BlessingPopup::Close() {
    PopupManager::HidePopup();
    if (GameManager::Instance) GameManager::Instance->Resume();
}
