#pragma once

#include <array>

#include "recipe.h"

// Left and right, equally long.
using Stereo = std::array<Samples, 2>;

// Throws when the recipe's level would make it clip.
Stereo MixDown(const Recipe& recipe);
