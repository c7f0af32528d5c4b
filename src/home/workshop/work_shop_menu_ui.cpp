/*
 * Builds the lab's list for the chosen upgrade type: rows for the open tiers, then a button for
 * the next tier if one is left. InitUI discards the whole list and makes it anew when the tab is
 * enabled, another type is chosen or a tier is unlocked. Currency changes do not pass through
 * here, as the items and the unlock button listen for those themselves.
 */
#include "home/workshop/work_shop_menu_ui.h"

#include <algorithm>

#include "battle/sound_manager.h"
#include "config/so_container.h"
#include "engine/scene/authoring.h"
#include "engine/ui/scroll_view.h"
#include "framework/constants.h"
#include "framework/observer.h"
#include "home/shell/home_canvas_controller.h"
#include "save/session_cards.h"
#include "save/session_player.h"
#include "services/analytics/ui_cache.h"

REGISTER_COMPONENT(WorkShopMenuUI);

namespace {

constexpr std::size_t ITEMS_IN_ROW = 2;

}  // namespace

void WorkShopMenuUI::Declare(Fields& fields) {
    fields.Required("WorkshopItemGroupTemplate", WorkshopItemGroupTemplate);
    fields.Required("unlockWorkShopTierBtnTemplate", unlockWorkShopTierBtnTemplate);
    fields.Required("container", container);
    fields.Required("list", list);
    fields.Required("typeBtns", typeBtns);
    fields.Required("defTabBtn", defTabBtn);
}

void WorkShopMenuUI::OnClickTypeButton(int type) {
    // Tapping the chosen type again keeps the list and its scroll position.
    if (type == currentWorkshopType) return;
    for (int i = 0; i < std::ssize(typeBtns); ++i) {
        // Each type button needs at least two children in the expected order, or at() throws.
        const auto& looks = typeBtns[i]->object().Children();
        looks.at(0)->SetActive(i == type);
        looks.at(1)->SetActive(i != type);
    }
    // InitUI reads the type from this member, so it is set first.
    currentWorkshopType = type;
    InitUI();
    list->ScrollTo(0);
    SoundManager::Instance->ActiveSFXSound(TagType::Click);
}

void WorkShopMenuUI::OnCreate() {
    // A button's position is its type number. It also indexes the configured types and the names
    // on the unlock button, so all three must keep the same order.
    for (int i = 0; i < std::ssize(typeBtns); ++i) typeBtns[i]->OnClick(Callback([this, i] { OnClickTypeButton(i); }));
    Observer::AddEvent(ObserverKey::ON_UNLOCK_WORKSHOP_TIER, this, &WorkShopMenuUI::OnUnlockTier);
}

void WorkShopMenuUI::OnEnable() {
    UICache::CurrentScreen() = "Lab";
    InitUI();
    // Not only at the first visit: a player whose first battle ended early may have looked in before this step.
    if (SessionPref::GetCurrentTutorialStep() == TutorialConstance::Step::STEP_CLICK_SHIELD_WORK_SHOP) {
        HomeCanvasController::Instance->ShowTutorial(defTabBtn);
    }
}

void WorkShopMenuUI::OnDestroy() {
    Observer::RemoveActionEvent(ObserverKey::ON_UNLOCK_WORKSHOP_TIER, this, &WorkShopMenuUI::OnUnlockTier);
}

void WorkShopMenuUI::InitUI() {
    // Without this, each rebuild would add another set of rows below the old one.
    container->DestroyChildren();
    const auto& tiers = SOContainer::GetSO<SOWorkShop>()->Types.at(currentWorkshopType).Tiers;
    const int openTiers = SessionPref::GetCurrentWorkShopTier(currentWorkshopType);
    // The second bound covers a saved tier count larger than the configured one. With three tiers
    // configured and two open, tiers 0 and 1 get rows and the button below is given 2, which it
    // prices at 15000.
    for (int tier = 0; tier < openTiers && tier < std::ssize(tiers); ++tier) AddRows(tiers[tier].WorkShopItems);
    if (openTiers < std::ssize(tiers)) {
        unlockWorkShopTierBtnTemplate.Create(container).Init(currentWorkshopType, openTiers);
    }
}

void WorkShopMenuUI::AddRows(std::span<const SOWorkShop::WorkShopItem> items) const {
    // Five items make rows of 2, 2 and 1: at first = 4, min(2, 5 - 4) leaves 1. An empty tier adds
    // no row.
    for (std::size_t first = 0; first < items.size(); first += ITEMS_IN_ROW) {
        const std::size_t count = std::min(ITEMS_IN_ROW, items.size() - first);
        WorkshopItemGroupTemplate.Create(container).Init(items.subspan(first, count));
    }
}
