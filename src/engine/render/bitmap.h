#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/render/sdl_pointer.h"

// Alpha is straight, not premultiplied.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

// Pixels in memory, row by row from the top.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(glm::ivec2 size, Pixel fill = {})
        : size(size), pixels(static_cast<std::size_t>(size.x) * size.y, fill) {}
    // Empty when there is no surface.
    static Bitmap From(const SdlPointer<SDL_Surface>& surface);

    bool IsEmpty() const { return pixels.empty(); }
    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }
    int Pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }

    // Averages the pixels down to at most this size.
    Bitmap Shrunk(glm::ivec2 limit) const;
    // Repeats the outermost pixels once on every side.
    Bitmap Padded() const;
    // Gives clear pixels the colour of their visible neighbours, so that filtering leaves no fringe.
    void Bleed();

    // The surface borrows the pixels.
    SdlPointer<SDL_Surface> AsSurface();

    glm::ivec2 size{0};
    std::vector<Pixel> pixels;
};
