#pragma once

#include "engine/core/action.h"

namespace GameUtil {

// Asks for a rating, at most once a day and never after a good one. The callback runs whether or not it asks.
void ShowRate(Action callback = {});

}  // namespace GameUtil
