#pragma once

#include "engine/tween/tween.h"

// Grows something from nothing with an overshoot, also while the game is paused.
inline Tween PopIn(ObjectRef target, float seconds = 0.5f) {
    return Tween::Scale(target, 0, 1, seconds).SetEase(Ease::OutBack).RealTime();
}
