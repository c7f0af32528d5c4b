/*
 * Shows the offers of a unit panel and refuses taps on those the player can't afford. UpdateUI
 * keeps the price that UpdateColor later compares with the battle money, so UpdateColor has to
 * follow each new price. New values pass through ShowValue, which fits them into the button and
 * restarts the pulse.
 */
#include "battle_ui/upgrade_button.h"

#include "engine/scene/authoring.h"
#include "framework/convert_util.h"
#include "framework/ui/price_tag.h"
#include "save/session_run.h"

REGISTER_COMPONENT(UpgradeButton);
REGISTER_COMPONENT(UnlockNewUnitButton);

namespace {

// After a buff a value is written out in full, and a longer one needs the whole width of the button.
constexpr std::size_t LETTERS_BESIDE_SYMBOL = 8;

// Rounding comes before the choice of format, so 999.996 counts as 1000 in UpdateUI and takes the
// short form.
float ToHundredths(float value) { return std::nearbyint(value * 100) / 100; }

}  // namespace

void UpgradeButton::Declare(Fields& fields) {
    fields.Required("btn", btn);
    fields.Required("symbol", symbol);
    fields.Required("statisticText", statisticText);
    fields.Required("priceText", priceText);
    fields.Required("bg", bg);
    fields.Required("activeSprite", active);
    fields.Required("unActiveSprite", unActive);
}

void UpgradeButton::UpdateUI(float statistic, float price, bool inDecimal) {
    _price = price;
    const float value = ToHundredths(statistic);
    ShowValue(value < 1000 && inDecimal ? ConvertUtil::TwoDecimals(value) : ConvertUtil::NumberShort(value));
    priceText->SetText("$" + ConvertUtil::NumberShort(std::floor(price)));
}

// Changes the value alone; the stored price and its label stay as UpdateUI left them.
void UpgradeButton::UpdateStatUI(float stat) { ShowValue(ConvertUtil::TwoDecimals(ToHundredths(stat))); }

void UpgradeButton::UpdateColor() const {
    const bool affordable = _price <= SessionPref::GetCurrentBattleMoney();
    UpdateFixedColor(PriceTag::ColorOf(affordable));
    UpdateBG(affordable);
    btn->SetInteractable(affordable);
}

void UpgradeButton::ShowValue(std::string text) {
    // The length is read before the text is moved into the label. A text of 8 letters keeps the
    // symbol, and one of 9 hides it.
    symbol->SetActive(text.size() <= LETTERS_BESIDE_SYMBOL);
    statisticText->SetText(std::move(text));
    // Ends a pulse still under way, or two sequences would pull at the same label's scale.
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

// Keeps no price of its own, so the caller decides whether the money suffices and calls again when
// that changes.
void UnlockNewUnitButton::UpdateUI(bool isEnough) const {
    button->SetInteractable(isEnough);
    bg->sprite = isEnough ? onSprite : offSprite;
    priceTxt->color = PriceTag::ColorOf(isEnough);
}
