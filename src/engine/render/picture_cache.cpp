/*
 * Keeps rasterised sprites and letters by size step and packs each into the atlas when it is first
 * asked for. BeginFrame must come before a frame's pictures, as it may empty the atlas and unpack
 * everything; EndFrame then notes how many pages the first frame after that took. Later growth is
 * judged against that count, so a scene that needs many pages does not empty the atlas every
 * frame.
 */
#include "engine/render/picture_cache.h"

#include <SDL_render.h>

#include "engine/render/letter_image.h"

namespace {

constexpr int SMALL_PAGE = 2048;
constexpr int LARGE_PAGE = 4096;
constexpr float SMALL_PAGE_FRAME_AREA = 600 * 1100;
constexpr int SPARE_LARGE_PAGES = 3;

// A picture a little finer than the screen stays sharp between pixels; one over twice as fine would shimmer.
constexpr float OVERSAMPLING = 1.25f;
// Backdrops take too long to rasterise for that.
constexpr float BACKDROP_OVERSAMPLING = 0.95f;
constexpr float BACKDROP_AREA = 400 * 400;
constexpr float MIN_SIDE = 4;
// A sprite pulled out into a line gains nothing from more detail along it than this.
constexpr float MAX_STRETCH = 8;
constexpr float MIN_LETTER_SIZE = 4;
constexpr float MAX_LETTER_SIZE = 400;

int MaxTextureSide(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    // A reported limit of 0 says nothing about the real one, so the large page is assumed.
    return side > 0 ? std::min(side, LARGE_PAGE) : LARGE_PAGE;
}

SpriteRasters::Steps StepsFor(Sprite sprite, Vec2 density, int maxSide) {
    const Vec2 size = sprite->size;
    const Vec2 pixels = size * density;
    density *= pixels.x * pixels.y > BACKDROP_AREA ? BACKDROP_OVERSAMPLING : OVERSAMPLING;
    // Limits the denser axis to eight times the other, but not below 1: {20, 0.5} becomes {4,
    // 0.5}.
    density = glm::min(density, std::max(std::min(density.x, density.y) * MAX_STRETCH, 1.0f));
    if (sprite->isSoft) density = glm::min(density, 1.0f);
    const float longSide = std::max(size.x, size.y);
    // The atlas adds a pixel on each side.
    const int finest = SizeStep::Above((maxSide - 2) / longSide) - 1;
    const auto step = [&](float value) {
        // The page limit comes last, so it wins over the minimum side.
        return std::min(SizeStep::Above(std::max(value, MIN_SIDE / longSide)), finest);
    };
    return {step(density.x), step(density.y)};
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* device) : maxSide(MaxTextureSide(device)), atlas(device) {}

bool PictureCache::BeginFrame(Vec2 frameSize) {
    const int pageSide = std::min(frameSize.x * frameSize.y > SMALL_PAGE_FRAME_AREA ? LARGE_PAGE : SMALL_PAGE, maxSide);
    if (pageSide == atlas.PageSide() && !IsFull()) return false;
    atlas.Reset(pageSide);
    // Zero makes the next EndFrame take a new count.
    neededPages = 0;
    white.packed.reset();
    sprites.Unpack();
    // A letter without a place in the atlas was not drawn since the last reset, so its bitmap is
    // dropped. This must precede the loop below, which unpacks the rest and would otherwise get
    // every letter erased.
    std::erase_if(letters, [](const auto& entry) { return !entry.second.raster.packed; });
    for (auto& [key, letter] : letters) letter.raster.packed.reset();
    return true;
}

void PictureCache::EndFrame() {
    // Once a count is taken it stands until the next reset. A frame that packed nothing leaves it
    // at 0, and the next one tries again.
    if (neededPages > 0) return;
    neededPages = atlas.PageCount();
    neededLargePages = atlas.LargePageCount();
}

Picture PictureCache::OfSprite(Sprite sprite, Vec2 density) {
    const SpriteRasters::Steps steps = StepsFor(sprite, density, maxSide);
    return Packed(allowsDrafts ? sprites.Quick(sprite, steps) : sprites.Exact(sprite, steps));
}

LetterPicture PictureCache::OfLetter(char32_t letter, float pixelSize, float outline) {
    // Beyond the clamp the picture keeps its size, and the caller's bounds, being shares of the
    // font size, stretch it.
    const int step = SizeStep::Above(std::clamp(pixelSize * OVERSAMPLING, MIN_LETTER_SIZE, MAX_LETTER_SIZE));
    const auto [entry, isNew] = letters.try_emplace({letter, step, outline});
    if (isNew) {
        const int size = RoundToInt(SizeStep::ValueOf(step));
        LetterImage made = RasteriseLetter(letter, size, outline * size);
        entry->second = {{std::move(made.image)}, made.bounds};
    }
    return {Packed(entry->second.raster), entry->second.bounds};
}

Picture PictureCache::Packed(Raster& raster) {
    if (!raster.packed) raster.packed = atlas.Add(raster.image);
    return *raster.packed;
}

bool PictureCache::IsFull() const {
    // Any page beyond the first frame's count is too many, but large ones have some slack: with 1
    // needed, 4 are kept and the fifth triggers a reset.
    return atlas.PageCount() > neededPages || atlas.LargePageCount() > neededLargePages + SPARE_LARGE_PAGES;
}
