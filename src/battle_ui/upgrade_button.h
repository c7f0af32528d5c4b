#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

// One offer of a unit panel: what the kind has now, and the price of the next step.
class UpgradeButton : public Component {
public:
    void Declare(Fields& fields) override;

    void AddListener(Action action) const { btn->OnClick(std::move(action)); }
    void UpdateUI(float statistic, float price, bool inDecimal);
    void UpdateStatUI(float stat);
    // Shows whether the battle money covers the price, and refuses taps while it does not.
    void UpdateColor() const;
    void UpdateFixedColor(Color color) const { priceText->color = color; }
    void UpdateBG(bool isActive) const { bg->sprite = isActive ? active : unActive; }

private:
    void ShowValue(std::string text);

    Handle<Button> btn;
    Handle<Object> symbol;
    Handle<Label> statisticText;
    Handle<Label> priceText;
    Handle<Image> bg;
    Sprite active;
    Sprite unActive;
    float _price = 0;
    Tween effect;
};

class UnlockNewUnitButton : public Component {
public:
    void Declare(Fields& fields) override;

    void InitCallback(Action action) const { button->OnClick(std::move(action)); }
    void UpdateUI(bool isEnough) const;

private:
    Handle<Button> button;
    Sprite offSprite;
    Sprite onSprite;
    Handle<Label> priceTxt;
    Handle<Image> bg;
};
