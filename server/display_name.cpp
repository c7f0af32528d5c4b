/*
 * Reads a name letter by letter and reports the first one that stands for broken bytes or falls in
 * a table of refused ranges, then judges the length. A second function turns a fault into a
 * sentence for the player.
 */
#include "server/display_name.h"

#include <fmt/core.h>

#include <algorithm>
#include <string>

#include "engine/core/utf8.h"
#include "server/api_message.h"

namespace {

// Both ends belong to the span, so a single character is written as the same value twice.
struct Span {
    char32_t first;
    char32_t last;
};

constexpr Span CONTROLS[] = {{0x00, 0x1F}, {0x7F, 0x9F}, {0x2028, 0x2029}};
constexpr Span DIRECTION_MARKS[] = {{0x061C, 0x061C}, {0x200E, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069}};
// The characters that text is to ignore when it cannot show them, and the ones that stand in for hidden text.
constexpr Span INVISIBLES[] = {{0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x115F, 0x1160},   {0x17B4, 0x17B5},
                               {0x180B, 0x180F}, {0x200B, 0x200D},   {0x2060, 0x2065},   {0x206A, 0x206F},
                               {0x3164, 0x3164}, {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0},
                               {0xFFF0, 0xFFFB}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}};

template <std::size_t N>
bool IsAmong(char32_t letter, const Span (&spans)[N]) {
    return std::ranges::any_of(spans, [letter](Span span) { return letter >= span.first && letter <= span.last; });
}

}  // namespace

std::optional<NameFault> FindNameFault(std::string_view displayName) {
    if (displayName.empty()) return NameFault::Empty;
    int letters = 0;
    for (std::string_view rest = displayName; !rest.empty(); ++letters) {
        // TakeLetter shortens `rest`, so the size before it tells how many bytes the letter took.
        const std::size_t left = rest.size();
        const char32_t letter = Utf8::TakeLetter(rest);
        // A replacement character that was typed takes three bytes; one that stands for broken bytes takes fewer.
        if (letter == Utf8::REPLACEMENT && left - rest.size() < 3) return NameFault::NotText;
        if (IsAmong(letter, CONTROLS)) return NameFault::Control;
        if (IsAmong(letter, DIRECTION_MARKS)) return NameFault::Direction;
        // Joiners and variation selectors are in this table, so an emoji built with U+200D or
        // U+FE0F is refused too.
        if (IsAmong(letter, INVISIBLES)) return NameFault::Invisible;
    }
    // Judged last, so an overlong name with a tab in it is reported as Control, not TooLong.
    if (letters > MAX_DISPLAY_NAME_CHARACTERS) return NameFault::TooLong;
    return std::nullopt;
}

std::string_view DescribeNameFault(NameFault fault) {
    switch (fault) {
        case NameFault::Empty: return "Must have at least 1 character in the name";
        case NameFault::TooLong: {
            // The caller gets only a view, so the text must outlive the call; it is built once,
            // when first needed.
            static const std::string TEXT =
                fmt::format("The name can have at most {} characters", MAX_DISPLAY_NAME_CHARACTERS);
            return TEXT;
        }
        case NameFault::NotText: return "The name is not readable text";
        case NameFault::Control: return "The name cannot hold control characters";
        case NameFault::Direction: return "The name cannot hold direction marks";
        case NameFault::Invisible: return "The name cannot hold invisible characters";
    }
    return {};
}
