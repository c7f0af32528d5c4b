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
};

// Empty when every player may be shown the name as it stands. The game checks with it before sending a name, and
// the server before storing one.
std::optional<NameFault> FindNameFault(std::string_view displayName);
// For the player.
std::string_view DescribeNameFault(NameFault fault);
