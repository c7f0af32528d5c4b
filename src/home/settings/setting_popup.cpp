/*
 * Wires the settings popup as it is created. One button closes it; the other grants crowns, gems,
 * tickets and potions, and shows only while the debugTools setting is on.
 */
#include "home/settings/setting_popup.h"

#include "engine/platform/settings.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "save/session_dungeon.h"
#include "save/session_player.h"

REGISTER_COMPONENT(SettingPopup);

void SettingPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("closeBtn", closeBtn);
    fields.Required("cheatBtn", cheatBtn);
}

void SettingPopup::Cheat() {
    constexpr int GIFT = 100000;
    SessionPref::AddCrown(GIFT);
    SessionPref::AddGem(GIFT);
    SessionPref::AddTicketAccumulated(GIFT);
    SessionPref::AddPotion(GIFT);
}

void SettingPopup::OnCreate() {
    CloseOnClick(closeBtn);
    cheatBtn->OnClick(Cheat);
    SetActive(cheatBtn, Settings::Get<bool>("debugTools"));
}
