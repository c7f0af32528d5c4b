#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/handle.h"

class Button;
class Label;

// A price is white while the player can pay it, and red while not.
namespace PriceTag {

Color ColorOf(bool affordable);
// For a price that is only a part of a label's text.
std::string RichText(std::string_view price, bool affordable);
void Show(const Handle<Label>& label, std::string price, bool affordable);
// Also greys the button out and makes it refuse taps while the price cannot be paid.
void Show(const Handle<Button>& button, const Handle<Label>& label, std::string price, bool affordable);

}  // namespace PriceTag
