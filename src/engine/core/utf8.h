#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

// Takes the first letter off a text that is not empty. A byte that begins no valid sequence reads as REPLACEMENT.
char32_t TakeLetter(std::string_view& text);
std::string Encode(char32_t letter);

}  // namespace Utf8
