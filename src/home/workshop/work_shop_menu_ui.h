#pragma once

#include <array>

#include "home/shell/menu_ui.h"
#include "home/workshop/unlock_workshop_tier_button.h"
#include "home/workshop/workshop_item_ui.h"

class ScrollView;

// The Lab tab, where crowns buy upgrades that last.
class WorkShopMenuUI : public MenuUI {
public:
    void Declare(Fields& fields) override;
    void OnClickTypeButton(int type);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnActive() override {}
    void OnUnlockTier() { InitUI(); }
    void InitUI();
    void AddRows(std::span<const SOWorkShop::WorkShopItem> items) const;

    Template<WorkShopItemGroup> WorkshopItemGroupTemplate;
    Template<UnlockWorkshopTierButton> unlockWorkShopTierBtnTemplate;
    Handle<Object> container;
    Handle<ScrollView> list;
    // Attack, Defend and Interest. The first child of each is its chosen look, and the second its plain look.
    std::array<Handle<Button>, 3> typeBtns;
    Handle<Button> defTabBtn;

    int currentWorkshopType = 0;
};
