#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "home/shell/menu_ui.h"
#include "home/shell/ui_menu.h"

class DungeonItemUI;
class Label;

// The dungeon screen: tickets and potions, over the list of dungeons or the upgrade panel.
class DungeonMenuUI : public MenuUI {
public:
    void Declare(Fields& fields) override;

    static void SubTicket();

private:
    void OnActive() override {}
    void OnStart() override { Init(); }
    void OnDestroy() override;

    void Init();
    void InitHeaderUI();
    void InitLevel() const;
    void InitTabButton();
    void OnClickMenuButton(const std::string& eventName) const;

    Template<DungeonItemUI> dungeonTemplate;
    Handle<Object> container;
    Handle<Label> ticketTxt;
    Handle<Label> potionTxt;
    std::vector<UIMenu> menus;
};
