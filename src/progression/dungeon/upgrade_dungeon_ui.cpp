/*
 * Shows the upgrade items of one unit kind at a time. Choosing a tab, or an OnUpgradeDungeon
 * signal, destroys the current items and creates new ones from the config of the selected kind.
 */
#include "progression/dungeon/upgrade_dungeon_ui.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/game_signals.h"
#include "progression/dungeon/upgrade_dungeon_item.h"

REGISTER_COMPONENT(UpgradeDungeonUI);

void TabAllyUpgrade::Declare(Fields& fields) {
    fields.Required("UnitType", UnitType);
    fields.Required("Btn", Btn);
    fields.Required("OnUI", OnUI);
    fields.Required("OffUI", OffUI);
}

void TabAllyUpgrade::OnClick(const Action& callback) const {
    // The callback turns off every tab, this one included, so the selection must follow it; in the
    // other order no tab would stay lit.
    if (callback) callback();
    Active(true);
}

void TabAllyUpgrade::Active(bool selected) const {
    OnUI->SetActive(selected);
    OffUI->SetActive(!selected);
}

void UpgradeDungeonUI::Declare(Fields& fields) {
    fields.Required("itemTemplate", itemTemplate);
    fields.Required("container", container);
    fields.Required("TabAllyUpgrades", TabAllyUpgrades);
}

void UpgradeDungeonUI::OnCreate() {
    GameSignals::OnUpgradeDungeon.AddListener(this, &UpgradeDungeonUI::OnUpgrade);
    for (const TabAllyUpgrade& tab : TabAllyUpgrades) {
        // The callback holds a reference into TabAllyUpgrades, so the vector must not be resized
        // or reassigned while the buttons can still be clicked.
        tab.Btn->OnClick(Callback([this, &tab] { tab.OnClick([&] { OnClickTab(tab); }); }));
    }
}

void UpgradeDungeonUI::OnDestroy() { GameSignals::OnUpgradeDungeon.RemoveListener(this, &UpgradeDungeonUI::OnUpgrade); }

void UpgradeDungeonUI::OnClickTab(const TabAllyUpgrade& selected) {
    for (const TabAllyUpgrade& tab : TabAllyUpgrades) tab.Active(false);
    currentUnitType = selected.UnitType;
    SpawnUpgradeDungeonItem(currentUnitType);
}

void UpgradeDungeonUI::SpawnUpgradeDungeonItem(AllyType unitType) const {
    container->DestroyChildren();
    for (const DungeonStat& row : SOContainer::GetUpgradeDungeon(unitType)->UpgradeStatInfo) {
        itemTemplate.Create(container).Init(unitType, row);
    }
}
