/*
 * Holds a colour as four floats, where 0 to 1 spans the range of a hex pair, and defines the
 * shared palette from hex values at compile time. The operators work on all four channels, alpha
 * included, and do not clamp.
 */
#pragma once

#include <optional>
#include <string_view>

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // Reads "#RRGGBB", "#RRGGBBAA" or the name of a palette colour.
    static std::optional<Color> Parse(std::string_view text);
    // Takes red from the highest of the three bytes: 0xFFC93C gives 255, 201 and 60, each divided
    // by 255. Bits above those are ignored, and alpha keeps its default of 1.
    static constexpr Color FromRgb(unsigned rgb) {
        return {static_cast<float>(rgb >> 16 & 255) / 255, static_cast<float>(rgb >> 8 & 255) / 255,
                static_cast<float>(rgb & 255) / 255};
    }

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales the alpha too, so half of WHITE is also half transparent. WithAlpha changes the alpha
    // alone.
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Channels can go below 0: CLEAR - WHITE has an alpha of -1.
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;
};

// Data files and rich text name these in lower case.
namespace Palette {
// Color::Parse knows only the names in its own table, so a new colour needs an entry there to be
// readable from text.
inline constexpr Color WHITE = Color::FromRgb(0xFFFFFF);
inline constexpr Color INK = Color::FromRgb(0x1B1F3B);
inline constexpr Color NIGHT = Color::FromRgb(0x262B54);
inline constexpr Color PANEL = Color::FromRgb(0x363D73);
inline constexpr Color RAISED = Color::FromRgb(0x4A5394);
inline constexpr Color MIST = Color::FromRgb(0xB4BBE6);
inline constexpr Color CREAM = Color::FromRgb(0xFFF6E0);
inline constexpr Color GOLD = Color::FromRgb(0xFFC93C);
inline constexpr Color GREEN = Color::FromRgb(0x46C263);
inline constexpr Color MINT = Color::FromRgb(0x7CF29A);
inline constexpr Color BLUE = Color::FromRgb(0x3FA2FF);
inline constexpr Color VIOLET = Color::FromRgb(0xA86BFF);
inline constexpr Color BLOCKED = Color::FromRgb(0xE46262);
// White with no alpha, not black: its red, green and blue stay at 1.
inline constexpr Color CLEAR = WHITE.WithAlpha(0);
}  // namespace Palette
