#pragma once

#include <string>

#include "engine/core/math.h"

// What a finger, a mouse or a keyboard did. Touch and mouse are not told apart.
struct InputEvent {
    enum class Kind { Press, Move, Release, Cancel, Wheel, Text, Backspace, Submit };

    Kind kind = Kind::Move;
    // In pixels from the top left.
    Vec2 pixel{0};
    // Notches, positive away from the user.
    float wheel = 0;
    std::string text;
};
