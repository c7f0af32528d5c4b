#pragma once

#include "engine/core/math.h"

// Canvas space has its origin at the centre of the screen. A "screen point" in game code is a point of this space.
namespace Screen {

inline constexpr Vec2 DESIGN_SIZE{1080, 1920};

void SetPixelSize(Vec2 pixels);
Vec2 PixelSize();
// The whole screen in canvas units: at least the design size each way.
Rect Bounds();
// The column that canvases fill: the design width, and as tall as the screen.
Vec2 CanvasSize();
// What controls keep clear of the canvas's edges, for a notch and a home bar.
Insets SafeInsets();
Affine CanvasToPixels();

}  // namespace Screen
