#include "engine/render/picture_cache.h"

#include <SDL_render.h>

#include "engine/render/letter_image.h"
#include "engine/render/sprite_image.h"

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
constexpr float STEPS_PER_DOUBLING = 2;
constexpr float MIN_SIDE = 4;
// A sprite pulled out into a line gains nothing from more detail along it than this.
constexpr float MAX_STRETCH = 8;
constexpr float MIN_LETTER_SIZE = 4;
constexpr float MAX_LETTER_SIZE = 400;

int StepAbove(float value) { return CeilToInt(std::log2(value) * STEPS_PER_DOUBLING); }
float ValueOf(int step) { return std::exp2(step / STEPS_PER_DOUBLING); }

int MaxTextureSide(SDL_Renderer* device) {
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device, &info);
    const int side = std::min(info.max_texture_width, info.max_texture_height);
    return side > 0 ? std::min(side, LARGE_PAGE) : LARGE_PAGE;
}

std::pair<int, int> StepsFor(Vec2 size, Vec2 density, int maxSide) {
    const Vec2 pixels = size * density;
    density *= pixels.x * pixels.y > BACKDROP_AREA ? BACKDROP_OVERSAMPLING : OVERSAMPLING;
    density = glm::min(density, std::max(std::min(density.x, density.y) * MAX_STRETCH, 1.0f));
    const float longSide = std::max(size.x, size.y);
    // The atlas adds a pixel on each side.
    const int finest = StepAbove((maxSide - 2) / longSide) - 1;
    const auto step = [&](float value) { return std::min(StepAbove(std::max(value, MIN_SIDE / longSide)), finest); };
    return {step(density.x), step(density.y)};
}

}  // namespace

PictureCache::PictureCache(SDL_Renderer* device, Vec2 frameSize)
    : maxSide(MaxTextureSide(device)),
      atlas(device, std::min(frameSize.x * frameSize.y > SMALL_PAGE_FRAME_AREA ? LARGE_PAGE : SMALL_PAGE, maxSide)),
      white(atlas.Add(Bitmap({1, 1}, {255, 255, 255, 255}))) {}

Picture PictureCache::OfSprite(Sprite sprite, Vec2 density) {
    const auto [x, y] = StepsFor(sprite->size, density, maxSide);
    const auto [entry, isNew] = sprites[sprite->file.native()].try_emplace({x, y});
    if (isNew) entry->second = atlas.Add(RasteriseSprite(sprite, {ValueOf(x), ValueOf(y)}));
    return entry->second;
}

const LetterPicture& PictureCache::OfLetter(char32_t letter, float pixelSize, float outline) {
    const int step = StepAbove(std::clamp(pixelSize * OVERSAMPLING, MIN_LETTER_SIZE, MAX_LETTER_SIZE));
    const auto [entry, isNew] = letters.try_emplace({letter, step, outline});
    if (isNew) {
        const int size = RoundToInt(ValueOf(step));
        const LetterImage made = RasteriseLetter(letter, size, outline * size);
        entry->second = {atlas.Add(made.image), made.bounds};
    }
    return entry->second;
}

void PictureCache::EndFrame() {
    if (neededPages > 0) return;
    neededPages = atlas.PageCount();
    neededLargePages = atlas.LargePageCount();
}

bool PictureCache::IsFull() const {
    return atlas.PageCount() > neededPages || atlas.LargePageCount() > neededLargePages + SPARE_LARGE_PAGES;
}
