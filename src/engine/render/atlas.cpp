/*
 * Finds room for images in textures and tells where each one landed. Add pads the image and sends
 * it to a texture of its own or to the current page, where Reserve looks for a place on a shelf;
 * Upload then copies the pixels and works out the texture coordinates. Reset sets the page side
 * that all of this depends on.
 */
#include "engine/render/atlas.h"

#include <SDL_render.h>

#include <utility>

#include "engine/core/log.h"

namespace {

// No image takes more of a page than one part in this many.
constexpr int PAGE_PARTS = 16;
constexpr int SHELF_STEP = 8;

Picture Upload(const Bitmap& padded, SDL_Texture* texture, Vec2 textureSize, glm::ivec2 corner) {
    const SDL_Rect area{corner.x, corner.y, padded.size.x, padded.size.y};
    if (!texture || SDL_UpdateTexture(texture, &area, padded.pixels.data(), padded.Pitch()) != 0) return {};
    const Vec2 pixels(padded.size - 2);
    // The border is left out, and the height is negative because texture rows run downwards. An
    // image of 10 by 10 at corner (0, 0) of a page of 100 gets bottomLeft (0.01, 0.11) and extent
    // (0.1, -0.1).
    return {.texture = texture,
            .bottomLeft = (Vec2(corner + 1) + Vec2(0, pixels.y)) / textureSize,
            .extent = Vec2(pixels.x, -pixels.y) / textureSize,
            .pixels = pixels};
}

}  // namespace

void Atlas::Reset(int newPageSide) {
    // Pages that are kept still hold old pixels, which later uploads overwrite. The shelves may
    // stay too: with usedPages at 0, AddToPage clears them before it reserves anything.
    if (std::exchange(pageSide, newPageSide) != newPageSide) pages.clear();
    usedPages = 0;
    large.clear();
    largeArea = 0;
}

Picture Atlas::Add(const Bitmap& image) {
    if (image.IsEmpty()) return {};
    // Filtering reads one pixel beyond a picture, which must not be its neighbour's.
    const Bitmap padded = image.Padded();
    // With a page side of 1024, a padded image of 256 by 256 still goes to a page, and one of 257
    // by 256 does not. What passes both tests fits an empty page, which AddToPage relies on when
    // it reserves a second time.
    const bool isLarge = std::max(padded.size.x, padded.size.y) > pageSide / 2 ||
                         std::ssize(padded.pixels) > pageSide * pageSide / PAGE_PARTS;
    return isLarge ? AddLarge(padded) : AddToPage(padded);
}

Picture Atlas::AddLarge(const Bitmap& padded) {
    largeArea += std::ssize(padded.pixels);
    return Upload(padded, large.emplace_back(MakeTexture(padded.size)).get(), padded.size, {0, 0});
}

Picture Atlas::AddToPage(const Bitmap& padded) {
    std::optional<glm::ivec2> corner = usedPages == 0 ? std::nullopt : Reserve(padded.size);
    if (!corner) {
        // A page left from before the reset is taken first. Room left on earlier pages is not
        // looked at again.
        if (++usedPages > std::ssize(pages)) pages.push_back(MakeTexture(glm::ivec2(pageSide)));
        shelves.clear();
        corner = Reserve(padded.size);
    }
    return Upload(padded, pages[usedPages - 1].get(), Vec2(pageSide), corner.value());
}

std::optional<glm::ivec2> Atlas::Reserve(glm::ivec2 size) {
    // Rounds up to a multiple of the step, 18 to 24, so that images of nearly the same height
    // share a shelf. A shelf may be at most a third higher than needed: for 24, up to 32.
    const int height = (size.y + SHELF_STEP - 1) / SHELF_STEP * SHELF_STEP;
    auto shelf = std::ranges::find_if(shelves, [&](const Shelf& other) {
        return other.height >= height && other.height <= height * 4 / 3 && other.next.x + size.x <= pageSide;
    });
    if (shelf == shelves.end()) {
        // New shelves go in at the end, so the last one is the lowest on the page.
        const int top = shelves.empty() ? 0 : shelves.back().next.y + shelves.back().height;
        if (top + height > pageSide) return std::nullopt;
        shelf = shelves.insert(shelf, {{0, top}, height});
    }
    const glm::ivec2 corner = shelf->next;
    shelf->next.x += size.x;
    return corner;
}

SdlPointer<SDL_Texture> Atlas::MakeTexture(glm::ivec2 size) const {
    SdlPointer<SDL_Texture> texture(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
    if (!texture) {
        Log::Error("cannot make a texture of {} x {} pixels: {}", size.x, size.y, SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}
