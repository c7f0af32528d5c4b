/*
 * Runs the dungeon screen: on start it draws the ticket and potion counts, creates an item for
 * each dungeon in the config and hooks up the tab buttons. The header is redrawn on every
 * OnChangeDungeonCurrency signal until the screen is destroyed, while this class creates the
 * dungeon items once.
 */
#include "progression/dungeon/dungeon_menu_ui.h"

#include <fmt/core.h>

#include "battle/sound_manager.h"
#include "engine/scene/authoring.h"
#include "engine/ui/label.h"
#include "framework/game_signals.h"
#include "progression/dungeon/dungeon_item_ui.h"
#include "save/session_dungeon.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(DungeonMenuUI);

void DungeonMenuUI::Declare(Fields& fields) {
    fields.Required("dungeonTemplate", dungeonTemplate);
    fields.Required("container", container);
    fields.Required("ticketTxt", ticketTxt);
    fields.Required("potionTxt", potionTxt);
    fields.Required("menus", menus);
}

void DungeonMenuUI::SubTicket() { SessionPref::SubTicket(1); }

void DungeonMenuUI::OnDestroy() {
    GameSignals::OnChangeDungeonCurrency.RemoveListener(this, &DungeonMenuUI::InitHeaderUI);
}

void DungeonMenuUI::Init() {
    InitHeaderUI();
    InitLevel();
    GameSignals::OnChangeDungeonCurrency.AddListener(this, &DungeonMenuUI::InitHeaderUI);
    InitTabButton();
}

void DungeonMenuUI::InitHeaderUI() {
    ticketTxt->SetText(fmt::format("<sprite index=0/> {}", SessionPref::GetTicket()));
    potionTxt->SetText(fmt::format("<sprite index=0/> {}", SessionPref::GetPotion()));
}

void DungeonMenuUI::InitLevel() const {
    const std::vector<SODungeon::DungeonLevel>& dungeons = SOContainer::GetSO<SODungeon>()->DungeonLevels;
    for (int index = 0; index < std::ssize(dungeons); ++index) {
        // The index is the zero-based position in the config list, so the first dungeon gets 0.
        dungeonTemplate.Create(container).Init(dungeons[index], index);
    }
}

void DungeonMenuUI::InitTabButton() {
    // The event name is copied into the callback, because the click comes long after this loop has
    // ended.
    for (const UIMenu& menu : menus) menu.Init(Callback([this, event = menu.EventName] { OnClickMenuButton(event); }));
}

void DungeonMenuUI::OnClickMenuButton(const std::string& eventName) const {
    // This clears the whole selection; no menu is turned on here.
    for (const UIMenu& menu : menus) menu.Active(false);
    SoundManager::Instance->ActiveSFXSound(TagType::Click);
    AnalyticsUtils::LogEventsAPI(eventName);
}
