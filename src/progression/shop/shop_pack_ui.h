#pragma once

#include "config/so_shop.h"
#include "engine/scene/template.h"

class BaseChangeActiveView;
class Button;
class Image;
class Label;
class RewardUI;

// One pack of the shop: a gift that is granted at once, or the gems for a video.
class ShopPackUI : public Component {
public:
    void Declare(Fields& fields) override;

    void Init(const SOShop::ShopPack& shopPack, int packId);
    int Id() const { return id; }

private:
    bool IsFreeGem() const { return !pack.IsBuyPack && pack.Rewards.front().Type == ShopItem::GEM; }
    void SetUIFreeGem() const;
    void OnClickBuy() const { GetReward(pack); }
    void OnClickFreeGem();
    void OnVideoEnd(bool watched) const;
    void GetReward(const SOShop::ShopPack& shopPack) const;
    void Grant(const SOShop::RewardShop& reward) const;
    void ShowEffect(TagType type, int quantity, Vec2 posTarget) const;

    Handle<Label> titleTxt;
    Handle<Label> descriptionTxt;
    Handle<Label> priceTxt;
    Handle<Image> iconSpecial;
    Template<RewardUI> rewardTemplate;
    Handle<Object> rewardUIContainer;
    Handle<Button> button;
    // Turned on, it makes the button a video button.
    Handle<BaseChangeActiveView> videoLook;
    Template<Object> sparklesTemplate;

    SOShop::ShopPack pack;
    int id = 0;
};
