#pragma once

#include "framework/enums.h"

// What the simulated player thinks of a permanent stat at that value. The worths of different stats add up, and 0.7
// more is about twice the army.
float StatWorth(CardType type, float value);
