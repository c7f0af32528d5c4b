#pragma once

#include <array>
#include <string_view>

#include "engine/scene/component.h"

class Button;
class Label;

// Sells the next tier of one type of upgrades.
class UnlockWorkshopTierButton : public Component {
public:
    static constexpr std::array<std::string_view, 3> typeNames{"Attack", "Defend", "Interest"};
    // Of the second tier and the third.
    static constexpr std::array<float, 2> prices{1500, 15000};

    void Declare(Fields& fields) override;
    // `currentTier` is the number of open tiers.
    void Init(int currentType, int currentTier);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void OnChangeCurrency() { UpdateUI(); }
    void UpdateUI();
    void OnClick(int type) const;

    Handle<Label> titleTxt;
    Handle<Button> button;

    float currentPrice = 0;
    std::string_view currentName;
};
