#include "battle_ui/upgrade_button.h"

#include "engine/scene/authoring.h"
#include "framework/convert_util.h"
#include "framework/ui/price_tag.h"
#include "save/session_run.h"

REGISTER_COMPONENT(UpgradeButton);
REGISTER_COMPONENT(UnlockNewUnitButton);

namespace {

float ToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

void UpgradeButton::Declare(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("statisticText", statisticText);
    fields.Required("priceText", priceText);
    fields.Required("bg", bg);
    fields.Required("activeSprite", active);
    fields.Required("unActiveSprite", unActive);
}

void UpgradeButton::UpdateUI(float statistic, float price, bool inDecimal) {
    _price = price;
    const float value = ToHundredths(statistic);
    statisticText->SetText(value < 1000 && inDecimal ? ConvertUtil::TwoDecimals(value)
                                                     : ConvertUtil::NumberShort(value));
    priceText->SetText("$" + ConvertUtil::NumberShort(std::floor(price)));
    Pulse();
}

void UpgradeButton::UpdateStatUI(float stat) {
    statisticText->SetText(ConvertUtil::TwoDecimals(ToHundredths(stat)));
    Pulse();
}

void UpgradeButton::UpdateColor() const {
    const bool affordable = _price <= SessionPref::GetCurrentBattleMoney();
    UpdateFixedColor(PriceTag::ColorOf(affordable));
    UpdateBG(affordable);
    btn->SetInteractable(affordable);
}

void UpgradeButton::Pulse() {
    effect.Kill();
    effect = Tween::Sequence(statisticText)
                 .Append(Tween::Scale(statisticText, 1.2f, 0.25f))
                 .Append(Tween::Scale(statisticText, 1, 0.25f))
                 .RealTime();
}

void UnlockNewUnitButton::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Required("offSprite", offSprite);
    fields.Required("onSprite", onSprite);
    fields.Required("priceTxt", priceTxt);
    fields.Required("bg", bg);
}

void UnlockNewUnitButton::UpdateUI(bool isEnough) const {
    button->SetInteractable(isEnough);
    bg->sprite = isEnough ? onSprite : offSprite;
    priceTxt->color = PriceTag::ColorOf(isEnough);
}
