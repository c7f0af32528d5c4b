/*
 * Measures and rasterises single letters with SDL_ttf, from two faces opened on first use and kept
 * in one static. Advances and kernings are measured at one large size, divided down to shares of
 * the font size and remembered in maps, while coverage is rendered anew at the asked size on each
 * call. Both uses share the same font handles, so each request first sets the size it needs.
 */
#include "engine/render/font.h"

#include <SDL_ttf.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/utf8.h"
#include "engine/render/sdl_pointer.h"

namespace {

// The library measures in whole pixels, so letters are measured very large.
constexpr int MEASURING_SIZE = 1000;

struct Metrics {
    int left = 0, right = 0, bottom = 0, top = 0, advance = 0;
};

class Face {
public:
    explicit Face(const char* file) {
        // If the library fails to start, the font stays null, so the one test below covers both
        // failures.
        if (TTF_Init() == 0) font = TTF_OpenFont(file, size);
        if (!font) throw std::runtime_error(fmt::format("cannot open the font {}: {}", file, TTF_GetError()));
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
    }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;
    ~Face() {
        // The font must go before the library. TTF_Init and TTF_Quit are counted, so one face's
        // end leaves the library running for the other.
        TTF_CloseFont(font);
        TTF_Quit();
    }

    bool Has(char32_t letter) const { return TTF_GlyphIsProvided32(font, letter) != 0; }

    TTF_Font* AtSize(int pixels) {
        // The remembered size must match the font's own, so size changes have to go through here.
        if (pixels != size) TTF_SetFontSize(font, size = pixels);
        return font;
    }

    Metrics Measure(char32_t letter, int pixels = MEASURING_SIZE) {
        Metrics m;
        TTF_GlyphMetrics32(AtSize(pixels), letter, &m.left, &m.right, &m.bottom, &m.top, &m.advance);
        return m;
    }

    // The library's own kerning call misses OpenType pairs, which it applies only when it shapes a string.
    int MeasureKerning(char32_t left, char32_t right) {
        int shaped = 0;
        TTF_SizeUTF8(AtSize(MEASURING_SIZE), (Utf8::Encode(left) + Utf8::Encode(right)).c_str(), &shaped, nullptr);
        const Metrics first = Measure(left), second = Measure(right);
        // What remains is the shaped width less the width without kerning. If the first letter has
        // left -20 and advance 600, and the second advance 500 and right 480, the plain width is
        // 20 + 600 + 500 = 1120; a shaped width of 1070 gives -50.
        return shaped - (std::max(-first.left, 0) + first.advance + std::max(second.advance, second.right));
    }

private:
    TTF_Font* font = nullptr;
    int size = MEASURING_SIZE;
};

struct Faces {
    Face& For(char32_t letter) { return main.Has(letter) ? main : fallback; }

    Face main{MAIN_FONT};
    Face fallback{FALLBACK_FONT};
    // Members are initialised in the order they are declared, so this must stay below main.
    float capHeight = static_cast<float>(main.Measure('H').top) / MEASURING_SIZE;
    std::unordered_map<char32_t, float> advances;
    std::unordered_map<std::uint64_t, float> kernings;
};

// Nothing here depends on the game, so it is kept from one run to the next.
Faces& GetFaces() {
    static Faces faces;
    return faces;
}

}  // namespace

float Font::CapHeight() { return GetFaces().capHeight; }

float Font::Advance(char32_t letter) {
    Faces& faces = GetFaces();
    const auto [entry, isNew] = faces.advances.try_emplace(letter);
    if (isNew) entry->second = static_cast<float>(faces.For(letter).Measure(letter).advance) / MEASURING_SIZE;
    return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) {
    Faces& faces = GetFaces();
    // The left letter fills the upper 32 bits and the right one the lower, so AV and VA have
    // separate entries.
    const auto [entry, isNew] = faces.kernings.try_emplace(std::uint64_t{left} << 32 | right);
    // A pair with a letter that the main face lacks keeps the 0 it was created with, and that is
    // remembered too.
    if (isNew && faces.main.Has(left) && faces.main.Has(right)) {
        entry->second = static_cast<float>(faces.main.MeasureKerning(left, right)) / MEASURING_SIZE;
    }
    return entry->second;
}

Font::Coverage Font::Rasterise(char32_t letter, int pixelSize) {
    Face& face = GetFaces().For(letter);
    const Metrics metrics = face.Measure(letter, pixelSize);
    TTF_Font* font = face.AtSize(pixelSize);
    // Shaded letters come as one byte a pixel, from 0 for the background to 255 for the foreground.
    const SdlPointer<SDL_Surface> surface(TTF_RenderGlyph32_Shaded(font, letter, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};

    // A letter that reaches left of the pen shifts the pen right: left -3 puts it at x 3, while
    // left 2 leaves it at 0. A letter taller than the ascent lowers the baseline.
    Coverage coverage{.size = {surface->w, surface->h},
                      .pen = {std::max(-metrics.left, 0), std::max(TTF_FontAscent(font), metrics.top)}};
    for (int y = 0; y < surface->h; ++y) {
        // Rows may be padded, so each starts at a multiple of the pitch, but only the width is
        // copied. The result is packed tightly, as CutOut's indexing expects.
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + std::ptrdiff_t{y} * surface->pitch;
        coverage.alpha.insert(coverage.alpha.end(), row, row + surface->w);
    }
    return coverage;
}
