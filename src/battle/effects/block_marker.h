#pragma once

#include "engine/core/math.h"

// Floats a marker up from that point of the battlefield, where a hit did no harm.
void ShowBlockMarker(Vec2 worldPosition);
