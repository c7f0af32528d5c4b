#pragma once

#include <string_view>

// What the other benchmarks load would count as the game's, so the program starts itself anew with this flag.
inline constexpr std::string_view WEIGH_BATTLES_FLAG = "--weigh-battles";

// Plays the battles, and prints the resident megabytes during the first and the last.
void WeighBattles();
