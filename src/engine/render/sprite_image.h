#pragma once

#include "engine/assets/sprite.h"
#include "engine/render/bitmap.h"

// The sprite at this many pixels per art unit along each axis, or at its own size if it is a bitmap with fewer.
// A file that cannot be read is logged and gives an empty image.
Bitmap RasteriseSprite(Sprite sprite, Vec2 density);
