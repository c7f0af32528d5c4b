/*
 * Declares the lab's stat item and the row that creates such items from a template. The row hands
 * each item its stat through Init, and later redraws and purchases work from that stored stat.
 */
#pragma once

#include <span>

#include "config/so_work_shop.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

class Button;
class Image;
class Label;
class SkeletonAnimation;

// One stat, and the button that buys its next level.
class WorkshopItemUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(const SOWorkShop::WorkShopItem& item);

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnChangeCrown() { UpdateUI(); }
    void UpdateUI();
    void OnClick();
    void Celebrate() const;

    Handle<Label> typeName;
    Handle<Label> statTxt;
    Handle<Label> priceTxt;
    Handle<Button> upgradeBtn;
    Handle<Image> icon;
    Handle<SkeletonAnimation> cheer;
    Template<> sparklesTemplate;

    // A copy made by Init, so the item does not point back into the list it was built from.
    SOWorkShop::WorkShopItem workShopItem;
};

// A row of one or two items.
class WorkShopItemGroup : public Component {
public:
    void Declare(Fields& fields) override;
    // Needs at least one item. It adds to the container without clearing it, so a row is filled
    // once.
    void Init(std::span<const SOWorkShop::WorkShopItem> workShopItems) const;

private:
    Template<WorkshopItemUI> WorkshopItemUITemplate;
    Handle<Object> container;
};
