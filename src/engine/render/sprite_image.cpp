#include "engine/render/sprite_image.h"

#include <SDL_image.h>

#include <fstream>
#include <iterator>

#include "engine/core/log.h"

namespace {

constexpr std::string_view ROOT_TAG = "<svg";

glm::ivec2 PixelsFor(Sprite sprite, Vec2 density) { return glm::max(glm::round(sprite->size * density), Vec2(1)); }

// The library's own scaling leaves the last row and column part empty, which shows as a seam between tiles. So the
// drawing itself is made to ask for whole pixels. Of two attributes with one name, the library takes the later.
Bitmap RasteriseDrawing(Sprite sprite, glm::ivec2 pixels) {
    std::ifstream file(sprite->file, std::ios::binary);
    std::string svg(std::istreambuf_iterator<char>(file), {});
    const std::size_t start = svg.find(ROOT_TAG), end = svg.find('>', start);
    if (end == std::string::npos) return {};
    svg.insert(end, fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", pixels.x, pixels.y));
    svg.insert(start + ROOT_TAG.size(), fmt::format(R"( viewBox="0 0 {} {}")", sprite->size.x, sprite->size.y));
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    const SdlPointer<SDL_Surface> surface(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    return Bitmap::From(surface);
}

}  // namespace

Bitmap RasteriseSprite(Sprite sprite, Vec2 density) {
    // Strokes keep their shape only at one density for both axes, so a squashed drawing is squashed afterwards.
    const Bitmap whole = sprite->file.extension() == ".svg"
                             ? RasteriseDrawing(sprite, PixelsFor(sprite, Vec2(std::max(density.x, density.y))))
                             : Bitmap::From(SdlPointer<SDL_Surface>(IMG_Load(sprite->file.c_str())));
    if (whole.IsEmpty()) Log::Error("cannot read the picture {}", sprite->file.string());
    Bitmap image = whole.Shrunk(PixelsFor(sprite, density));
    image.Bleed();
    return image;
}
