#pragma once

#include <vector>

#include "config/so_shop.h"
#include "engine/scene/template.h"
#include "home/shell/menu_ui.h"

class Label;
class ScrollView;
class ShopPackUI;
class ShopTabUI;

// A heading between packs.
class TitleGroupShop : public Component {
public:
    void Declare(Fields& fields) override;
    void SetText(const std::string& text) const;

private:
    Handle<Label> title;
};

// The shop screen, which lists one tab of the shop table at a time.
class ShopMenuUI : public MenuUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnActive() override {}
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

    void SpawnTabButtonUI();
    void OnClickTab(int index);
    void InitUI();
    void Clear() const { container->DestroyChildren(); }
    void SpawnNewUI(const SOShop& shop) const;
    void SpawnPack(const SOShop::ShopItemUI& shopItem, int id) const;
    void InitUIButton() const;

    Template<TitleGroupShop> titleTemplate;
    Template<ShopPackUI> packTemplate;
    Template<ShopTabUI> tabTemplate;
    Handle<ScrollView> list;
    Handle<Object> container;
    Handle<Object> tabContainer;
    // Stands in for the packs once all of a tab's are taken.
    Handle<Object> emptyUI;
    std::vector<Handle<ShopTabUI>> tabs;
    int currentShopTab = 0;
};
