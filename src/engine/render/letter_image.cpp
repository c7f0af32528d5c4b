/*
 * Turns a letter's coverage into a white bitmap whose alpha holds either the letter or a band
 * around it. The letter is first cropped with a margin wide enough for the outline; the outline
 * then replaces the image at the same size, so the bounds computed for the crop hold for both.
 */
#include "engine/render/letter_image.h"

#include "engine/render/font.h"

namespace {

constexpr Pixel CLEAR_WHITE{255, 255, 255, 0};

// Cuts the letter out of its line-high cell, with a clear margin around it.
LetterImage CutOut(const Font::Coverage& coverage, int margin, int pixelSize) {
    const auto alphaAt = [&](int x, int y) { return coverage.alpha[y * coverage.size.x + x]; };
    // Both corners start inverted, so the first covered pixel sets them. If there is none, as for
    // a space, end stays 0 and the result is empty.
    glm::ivec2 first = coverage.size, end(0);
    for (int y = 0; y < coverage.size.y; ++y) {
        for (int x = 0; x < coverage.size.x; ++x) {
            if (alphaAt(x, y) == 0) continue;
            first = glm::min(first, {x, y});
            end = glm::max(end, {x + 1, y + 1});
        }
    }
    if (end.x == 0) return {};

    Bitmap image(end - first + 2 * margin, CLEAR_WHITE);
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x) image.At(x - first.x + margin, y - first.y + margin).a = alphaAt(x, y);
    }
    const Vec2 from = Vec2(first - margin - coverage.pen) / Vec2(pixelSize);
    const Vec2 to = Vec2(end + margin - coverage.pen) / Vec2(pixelSize);
    // Rows count downwards but bounds upwards, so y changes sign and the ends swap. At size 100
    // with the pen at row 80, first row 10 and margin 1, from.y is -0.71 and the upper bound 0.71.
    return {std::move(image), {{from.x, -to.y}, {to.x, -from.y}}};
}

// Reads all eight neighbours, so the pixel must not lie on the image's border. CutOut's margin of
// at least 1 sees to that for covered pixels.
bool IsDeepInside(const Bitmap& letter, int x, int y) {
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (letter.At(x + dx, y + dy).a < 255) return false;
        }
    }
    return true;
}

void StampDisc(Bitmap& image, int x, int y, float radius) {
    const int reach = static_cast<int>(radius);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            std::uint8_t& alpha = image.At(x + dx, y + dy).a;
            if (alpha == 255) continue;
            // Fades over the last pixel of the radius: at 2.5, a pixel 2 away gets 0.5, stored as
            // 127. Taking the maximum keeps overlapping discs from adding up.
            const float covered = std::clamp(radius - glm::length(Vec2(dx, dy)), 0.0f, 1.0f);
            alpha = std::max(alpha, static_cast<std::uint8_t>(covered * 255));
        }
    }
}

// Rolls a disc along the letter's edge. How much of a pixel is covered tells where within it the edge runs.
// The inside stays clear, or a fading letter would darken as its outline showed through.
Bitmap Outline(const Bitmap& letter, float width) {
    Bitmap outline(letter.size, CLEAR_WHITE);
    std::vector<Pixel*> inside;
    for (int y = 0; y < letter.size.y; ++y) {
        for (int x = 0; x < letter.size.x; ++x) {
            const int alpha = letter.At(x, y).a;
            if (alpha == 0) continue;
            if (IsDeepInside(letter, x, y)) {
                inside.push_back(&outline.At(x, y));
            } else {
                StampDisc(outline, x, y, width + alpha / 255.0f);
            }
        }
    }
    // Cleared only after the last disc, since later discs could paint over these pixels again.
    for (Pixel* pixel : inside) pixel->a = 0;
    return outline;
}

}  // namespace

LetterImage RasteriseLetter(char32_t letter, int pixelSize, float outline) {
    // The largest disc has a radius of outline + 1, which this margin holds: an outline of 2.5
    // gives a margin of 4 and a reach of 3.
    LetterImage result = CutOut(Font::Rasterise(letter, pixelSize), CeilToInt(outline) + 1, pixelSize);
    if (outline > 0) result.image = Outline(result.image, outline);
    return result;
}
