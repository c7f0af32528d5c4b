#pragma once

#include <optional>
#include <string_view>

// What would keep a display name from showing as the plain text that its player typed, to every other player.
enum class NameFault {
    Empty,
    TooLong,
    NotText,
    // Line breaks among them.
    Control,
    // Marks that turn the text after them around.
    Direction,
    // Zero-width and other characters that show nothing.
    Invisible,
    // Nothing but spaces, blank characters and marks where the name shows: before the last "_", which the avatar
    // follows.
    Blank,
    // Code points that Unicode keeps out of text for good, such as U+FFFF.
    Noncharacter,
    // More than MAX_STACKED_MARKS marks on one character, which pile up over the rows above and below.
    StackedMarks,
};

// Fully pointed Hebrew puts four on one letter (a dot, a dagesh, a vowel and a cantillation mark); Vietnamese, Thai
// and the Indic scripts need at most three.
inline constexpr int MAX_STACKED_MARKS = 4;

// Empty when every player may be shown the name as it stands. The game checks with it before sending a name, and
// the server before storing one.
std::optional<NameFault> FindNameFault(std::string_view displayName);
// For the player.
std::string_view DescribeNameFault(NameFault fault);
