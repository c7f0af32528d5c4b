/*
 * Converts bitmaps from and to SDL surfaces and prepares their pixels for drawing. Shrunk and
 * Bleed both average through Mix, which weighs colour by alpha so that clear pixels do not tint
 * the result; Padded only copies.
 */
#include "engine/render/bitmap.h"

#include <SDL_surface.h>

#include <algorithm>
#include <glm/common.hpp>

namespace {

// Averages pixels, counting each one's colour by how much of it shows.
class Mix {
public:
    void Add(Pixel pixel, float share = 1) {
        const float shown = pixel.a * share;
        r += pixel.r * shown;
        g += pixel.g * shown;
        b += pixel.b * shown;
        alpha += shown;
        total += share;
    }

    Pixel Average() const {
        // Nothing visible was added, and the divisions below would be by zero.
        if (alpha <= 0) return {};
        // An opaque red pixel and a clear black one, in equal shares, give full red with alpha
        // 127.5, rounded to 128. A plain average would have darkened the red.
        return {Round(r / alpha), Round(g / alpha), Round(b / alpha), Round(alpha / total)};
    }

private:
    static std::uint8_t Round(float value) { return static_cast<std::uint8_t>(value + 0.5f); }

    float r = 0, g = 0, b = 0, alpha = 0, total = 0;
};

// The part of the pixel that lies in the span: pixel 1 in 1.5 to 3 counts for 0.5. Below zero for
// a pixel outside it, so callers must pass only pixels that the span reaches.
float Overlap(int pixel, float from, float to) { return std::min(pixel + 1.0f, to) - std::max<float>(pixel, from); }

Pixel AverageOf(const Bitmap& image, glm::vec2 from, glm::vec2 to) {
    // The end is held to the image, since rounding in `to` could otherwise reach one pixel too
    // far.
    const glm::ivec2 first(from), end = glm::min(glm::ivec2(glm::ceil(to)), image.size);
    Mix mix;
    for (int y = first.y; y < end.y; ++y) {
        for (int x = first.x; x < end.x; ++x)
            mix.Add(image.At(x, y), Overlap(x, from.x, to.x) * Overlap(y, from.y, to.y));
    }
    return mix.Average();
}

Pixel AverageAround(const Bitmap& image, int x, int y) {
    Mix mix;
    for (int row = std::max(y - 1, 0); row < std::min(y + 2, image.size.y); ++row) {
        for (int column = std::max(x - 1, 0); column < std::min(x + 2, image.size.x); ++column) {
            if (const Pixel pixel = image.At(column, row); pixel.a > 0) mix.Add(pixel);
        }
    }
    return mix.Average();
}

}  // namespace

Bitmap Bitmap::From(const SdlPointer<SDL_Surface>& surface) {
    if (!surface) return {};
    const SdlPointer<SDL_Surface> rgba(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) return {};
    Bitmap image({rgba->w, rgba->h});
    // Goes through the pitch of each side, as a surface may have unused bytes at the end of its
    // rows.
    SDL_ConvertPixels(rgba->w, rgba->h, SDL_PIXELFORMAT_RGBA32, rgba->pixels, rgba->pitch, SDL_PIXELFORMAT_RGBA32,
                      image.pixels.data(), image.Pitch());
    return image;
}

Bitmap Bitmap::Shrunk(glm::ivec2 limit) const {
    if (size.x <= limit.x && size.y <= limit.y) return *this;
    // Each side is limited by itself, so the proportions may change: 200 by 100 within 50 by 100
    // becomes 50 by 100.
    Bitmap shrunk(glm::min(size, limit));
    const glm::vec2 step = glm::vec2(size) / glm::vec2(shrunk.size);
    for (int y = 0; y < shrunk.size.y; ++y) {
        for (int x = 0; x < shrunk.size.x; ++x) {
            shrunk.At(x, y) = AverageOf(*this, glm::vec2(x, y) * step, glm::vec2(x + 1, y + 1) * step);
        }
    }
    return shrunk;
}

Bitmap Bitmap::Padded() const {
    Bitmap padded(size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        // Needs at least one pixel, which Atlas::Add makes sure of. The clamp repeats the first
        // and last rows, and with them the corners.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, size.y - 1));
        padded.At(0, y) = row[0];
        std::copy_n(row, size.x, &padded.At(1, y));
        padded.At(size.x + 1, y) = row[size.x - 1];
    }
    return padded;
}

void Bitmap::Bleed() {
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a > 0) continue;
            const Pixel around = AverageAround(*this, x, y);
            // Alpha stays 0, so a pixel filled here is not taken for a visible one later in the
            // same pass, and colour spreads by one pixel only. Without visible neighbours it turns
            // clear black.
            At(x, y) = {around.r, around.g, around.b, 0};
        }
    }
}

SdlPointer<SDL_Surface> Bitmap::AsSurface() {
    // The bitmap must outlive the surface, and its pixels must not be reallocated meanwhile.
    return SdlPointer<SDL_Surface>(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, Pitch(), SDL_PIXELFORMAT_RGBA32));
}
