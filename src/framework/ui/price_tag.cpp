/*
 * Turns the caller's verdict on whether a price can be paid into a look and, in the button form,
 * also into whether the button reacts.
 */
#include "framework/ui/price_tag.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/constants.h"

Color PriceTag::ColorOf(bool affordable) {
    return affordable ? Palette::WHITE : GameplayConstance::BLOCK_PURCHASE_COLOR_BINARY;
}

std::string PriceTag::RichText(std::string_view price, bool affordable) {
    // No tag here, so an affordable price keeps the colour the label gives the text around it.
    if (affordable) return std::string(price);
    return fmt::format("<color={}>{}</color>", GameplayConstance::BLOCK_PURCHASE_COLOR_HEX, price);
}

void PriceTag::Show(const Handle<Label>& label, std::string price, bool affordable) {
    label->SetText(std::move(price));
    label->color = ColorOf(affordable);
}

void PriceTag::Show(const Handle<Button>& button, const Handle<Label>& label, std::string price, bool affordable) {
    Show(label, std::move(price), affordable);
    button->SetInteractable(affordable);
}
