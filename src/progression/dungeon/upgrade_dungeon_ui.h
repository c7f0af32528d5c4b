#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/enums.h"

class Button;
class UpgradeDungeonItem;

// The tab of one unit kind.
struct TabAllyUpgrade {
    void Declare(Fields& fields);

    // Runs the callback, which deselects the other tabs, and then selects this one.
    void OnClick(const Action& callback) const;
    void Active(bool selected) const;

    AllyType UnitType{};
    Handle<Button> Btn;
    Handle<Object> OnUI;
    Handle<Object> OffUI;
};

// The panel where potions buy lasting upgrades, for one unit kind at a time.
class UpgradeDungeonUI : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override { SpawnUpgradeDungeonItem(currentUnitType); }
    void OnDestroy() override;
    void OnClickTab(const TabAllyUpgrade& selected);
    void OnUpgrade() { SpawnUpgradeDungeonItem(currentUnitType); }
    void SpawnUpgradeDungeonItem(AllyType unitType) const;

    Template<UpgradeDungeonItem> itemTemplate;
    Handle<Object> container;
    std::vector<TabAllyUpgrade> TabAllyUpgrades;
    AllyType currentUnitType = AllyType::SPEAR;
};
