#pragma once

#include "engine/core/action.h"

namespace GameUtil {

// Draws random cards and opens the reveal, which saves them at once. The callback runs when the player closes it.
void DrawCard(int quantity, Action finnalyCallback = {});

}  // namespace GameUtil
