#pragma once

#include "config/so_shop.h"
#include "engine/scene/component.h"

class Image;
class Label;

// One reward of a pack: its picture and how many.
class RewardUI : public Component {
public:
    void Declare(Fields& fields) override;
    void Init(const SOShop::RewardShop& rewardShop) const;

private:
    Handle<Image> icon;
    Handle<Label> quantityTxt;
};
