#pragma once

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// White, to be tinted.
struct LetterImage {
    Bitmap image;
    // Where the image lies from the pen, in shares of the font size.
    Rect bounds;
};

// The letter itself for an outline of 0; otherwise the band that reaches that many pixels beyond it.
LetterImage RasteriseLetter(char32_t letter, int pixelSize, float outline);
