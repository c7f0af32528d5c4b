#pragma once

#include "framework/enums.h"

// A workshop stat's price and value at the player's saved level.
namespace StatWorkShop::CalStatWorkShop {

float GetPriceNextUpgrade(CardType type);
float GetCurrentStat(CardType type);
float GetStatNextUpgrad(CardType type);
float GetNoneUpgrateStat(CardType type);

}  // namespace StatWorkShop::CalStatWorkShop

namespace CalStatWorkShop = StatWorkShop::CalStatWorkShop;
