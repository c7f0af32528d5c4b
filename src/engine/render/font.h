#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

// The game's typeface, with a second one behind it for the letters it lacks. Lengths are shares of the font size.
// Main thread only.
namespace Font {

float CapHeight();
float Advance(char32_t letter);
float Kerning(char32_t left, char32_t right);

// How much of each pixel a letter covers, row by row from the top.
struct Coverage {
    glm::ivec2 size{0};
    // Where the pen stands on the baseline, from the top left.
    glm::ivec2 pen{0};
    std::vector<std::uint8_t> alpha;
};

Coverage Rasterise(char32_t letter, int pixelSize);

}  // namespace Font
