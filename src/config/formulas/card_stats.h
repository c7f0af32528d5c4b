#pragma once

#include "framework/enums.h"

namespace SessionPref {

// The card's value at the level that the player's copies reach.
float GetStatCard(CardType type);
// The stat's neutral value.
float GetStatWithoutCard(CardType type);
// The first while the card is equipped, and otherwise the second.
float GetStatActiveCard(CardType type);
// The permanent bonus of a stat: equipped card plus workshop.
float GetUpgradeStatIngame(CardType type);

}  // namespace SessionPref
