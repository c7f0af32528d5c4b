#pragma once

#include <vector>

#include "engine/core/math.h"

class Canvas;

class Object;

struct ScreenMark {
    Rect rect;
    const Object* object = nullptr;
    // Else a text or a control, which matter more.
    bool isPicture = false;
    // In a list, which the player can scroll from under an overlay.
    bool scrolls = false;

    bool operator==(const ScreenMark&) const = default;
};

// What a passing overlay should leave clear: texts, controls and pictures, as far as the last shade that lies over the
// whole screen, on the canvases behind the given one. Panels, glows and backdrops do not count.
std::vector<ScreenMark> FindScreenMarks(const Canvas& overlay);
bool Overlaps(const Rect& one, const Rect& other);
