#pragma once

#include <string_view>
#include <vector>

#include "engine/render/text.h"

// The letters, line breaks and icons of a text, each with the size and colour that its tags give it, not yet placed.
std::vector<TextLayout::Piece> ParseRichText(std::string_view utf8, const TextStyle& style);
