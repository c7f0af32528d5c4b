/*
 * Builds the shop screen from the shop table: the tab buttons once, and the entries of the current
 * tab on every redraw. A tab change or ON_PURCHASE_SHOP clears the container and creates the
 * entries again, so the saved purchases decide anew which packs appear. Those purchases are looked
 * up by an id that is the entry's position counted across the tabs.
 */
#include "progression/shop/shop_menu_ui.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "framework/observer.h"
#include "progression/shop/shop_pack_ui.h"
#include "progression/shop/shop_tab_ui.h"
#include "save/session_rewards.h"
#include "services/analytics/ui_cache.h"

REGISTER_COMPONENT(TitleGroupShop);
REGISTER_COMPONENT(ShopMenuUI);

void TitleGroupShop::Declare(Fields& fields) { fields.Required("title", title); }

void TitleGroupShop::SetText(const std::string& text) const { title->SetText(text); }

void ShopMenuUI::Declare(Fields& fields) {
    fields.Required("titleTemplate", titleTemplate);
    fields.Required("packTemplate", packTemplate);
    fields.Required("tabTemplate", tabTemplate);
    fields.Required("list", list);
    fields.Required("container", container);
    fields.Required("tabContainer", tabContainer);
    fields.Required("emptyUI", emptyUI);
}

void ShopMenuUI::OnCreate() { Observer::AddEvent(ObserverKey::ON_PURCHASE_SHOP, this, &ShopMenuUI::InitUI); }

void ShopMenuUI::OnEnable() { UICache::CurrentScreen() = "Shop"; }

void ShopMenuUI::OnStart() {
    // The tabs must exist before InitUI, which ends by lighting the current one.
    SpawnTabButtonUI();
    InitUI();
}

void ShopMenuUI::OnDestroy() { Observer::RemoveEvent(ObserverKey::ON_PURCHASE_SHOP); }

void ShopMenuUI::SpawnTabButtonUI() {
    for (const SOShop::ShopItemTag& tag : SOContainer::GetSO<SOShop>()->ShopItemsTab) {
        ShopTabUI& tab = tabTemplate.Create(tabContainer);
        tab.Init(tag.Name);
        if (tag.Name == SOShop::GEM_TAB) tab.ActiveGemDot();
        // The size is read before the tab is appended, so it equals the tab's own index: 0 for the
        // first, 1 for the second.
        tab.button->OnClick(Callback([this, index = static_cast<int>(tabs.size())] { OnClickTab(index); }));
        tabs.emplace_back(tab);
    }
}

void ShopMenuUI::OnClickTab(int index) {
    if (index == currentShopTab) return;
    currentShopTab = index;
    InitUI();
    list->ScrollTo(0);
}

void ShopMenuUI::InitUI() {
    Clear();
    SpawnNewUI(*SOContainer::GetSO<SOShop>());
}

void ShopMenuUI::SpawnNewUI(const SOShop& shop) const {
    int id = 0;
    // Ids run on from tab to tab. If the first tab has 4 entries, the third entry of the second
    // tab gets 4 + 2 = 6. Inserting or moving entries in the table therefore changes which pack a
    // stored id means.
    for (int tab = 0; tab < currentShopTab; ++tab) id += static_cast<int>(shop.ShopItemsTab[tab].Packs.size());

    // Shown until SpawnPack really creates a pack, so a tab left with nothing but headings still
    // counts as empty.
    emptyUI->SetActive(true);
    for (const SOShop::ShopItemUI& entry : shop.ShopItemsTab[currentShopTab].Packs) {
        if (entry.IsPack) {
            SpawnPack(entry, id);
        } else {
            titleTemplate.Create(container).SetText(entry.Title);
        }
        // Headings and hidden packs use up an id too, which keeps the ids independent of what has
        // been bought.
        ++id;
    }
    InitUIButton();
}

void ShopMenuUI::SpawnPack(const SOShop::ShopItemUI& shopItem, int id) const {
    const SOShop::ShopPack& pack = shopItem.Pack;
    if (pack.HideAfterPurchase && SessionPref::IsPurchared(id)) return;
    if (pack.HadConditionUnlock && !SessionPref::IsPurchared(pack.PackCondition)) return;
    packTemplate.Create(container).Init(pack, id);
    emptyUI->SetActive(false);
}

void ShopMenuUI::InitUIButton() const {
    for (int tab = 0; tab < std::ssize(tabs); ++tab) tabs[tab]->ActiveButton(tab == currentShopTab);
}
