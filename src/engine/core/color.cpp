/*
 * Turns text into a colour, trying the palette names first and hex digits after them. Names must
 * match exactly, in lower case.
 */
#include "engine/core/color.h"

#include <charconv>
#include <utility>

namespace {

constexpr std::pair<std::string_view, Color> NAMED_COLORS[] = {
    {"white", Palette::WHITE},     {"ink", Palette::INK},    {"night", Palette::NIGHT}, {"panel", Palette::PANEL},
    {"raised", Palette::RAISED},   {"mist", Palette::MIST},  {"cream", Palette::CREAM}, {"gold", Palette::GOLD},
    {"green", Palette::GREEN},     {"mint", Palette::MINT},  {"blue", Palette::BLUE},   {"violet", Palette::VIOLET},
    {"blocked", Palette::BLOCKED}, {"clear", Palette::CLEAR}};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    for (const auto& [name, color] : NAMED_COLORS) {
        if (name == text) return color;
    }
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;

    unsigned digits = 0;
    const char* end = text.data() + text.size();
    // Parsing stops at the first character that is not a hex digit, so "#12G456" ends early and is
    // refused.
    if (std::from_chars(text.data() + 1, end, digits, 16).ptr != end) return std::nullopt;
    if (text.size() == 7) return FromRgb(digits);
    // The last two digits are the alpha: "#FF000080" splits into FF0000 and 80, which is 128 /
    // 255, about 0.5.
    return FromRgb(digits >> 8).WithAlpha(static_cast<float>(digits & 255) / 255);
}
