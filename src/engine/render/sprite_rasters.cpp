/*
 * Keeps rasterised pictures by file and by a pair of size steps, one for each axis. An exact
 * request rasterises at once and makes the caller wait; a quick one leaves slow sizes to a
 * background worker and hands out the nearest size that is ready. Finished orders join the ready
 * ones when a later quick request or an unpacking collects them.
 */
#include "engine/render/sprite_rasters.h"

#include <SDL_pixels.h>

#include <algorithm>

#include "engine/render/sprite_image.h"

namespace {

using Steps = SpriteRasters::Steps;

constexpr float STEPS_PER_DOUBLING = 2;
// Up to this many pixels take about a millisecond.
constexpr float QUICK_AREA = 160 * 160;

Vec2 DensityOf(Steps steps) { return {SizeStep::ValueOf(steps.first), SizeStep::ValueOf(steps.second)}; }

// The step that is wanted, or else the finest below it that is quick to rasterise.
Steps QuickSteps(Sprite sprite, Steps wanted) {
    // A photograph takes as long to read at any size.
    if (sprite->file.extension() != ".svg") return wanted;
    // Above rounds up, so one step less stays below the limit: 100 by 100 units allow a density of
    // 1.6, which gives step 2 and then 1, or about 141 pixels a side.
    const int finest = SizeStep::Above(std::sqrt(QUICK_AREA / (sprite->size.x * sprite->size.y))) - 1;
    return {std::min(wanted.first, finest), std::min(wanted.second, finest)};
}

}  // namespace

// Rounds up so that the picture is not coarser than asked for: 3 gives step 4, whose value is 4.
int SizeStep::Above(float value) { return CeilToInt(std::log2(value) * STEPS_PER_DOUBLING); }
float SizeStep::ValueOf(int step) { return std::exp2(step / STEPS_PER_DOUBLING); }

SpriteRasters::SpriteRasters() : sharedFormat(SDL_AllocFormat(SDL_PIXELFORMAT_RGBA32)) {}

Raster& SpriteRasters::Exact(Sprite sprite, Steps steps) {
    const auto [entry, isNew] = byFile[sprite->file.native()].ready.try_emplace(steps);
    // An unreadable file leaves its empty image in the entry, so it is not read again while that
    // entry lasts.
    if (isNew) entry->second.image = RasteriseSprite(sprite, DensityOf(steps));
    return entry->second;
}

Raster& SpriteRasters::Quick(Sprite sprite, Steps steps) {
    Sizes& sizes = byFile[sprite->file.native()];
    sizes.CollectFinished();
    if (const auto found = sizes.ready.find(steps); found != sizes.ready.end()) return found->second;

    const Steps quick = QuickSteps(sprite, steps);
    Raster& draft = Exact(sprite, quick);
    if (quick == steps) return draft;
    if (!sizes.ordered.contains(steps)) sizes.ordered[steps] = Order(sprite, steps);
    // A size already there may be nearer than the draft, which at least ensures that there is one
    // to find.
    return sizes.Nearest(steps);
}

void SpriteRasters::Unpack() {
    for (auto& [file, sizes] : byFile) {
        // Drops what was not packed since the last call. Finished orders are collected only
        // afterwards, or they would be dropped before their first use.
        std::erase_if(sizes.ready, [](const auto& entry) { return !entry.second.packed; });
        for (auto& [steps, raster] : sizes.ready) raster.packed.reset();
        sizes.CollectFinished();
    }
}

std::future<Bitmap> SpriteRasters::Order(Sprite sprite, Steps steps) {
    // The task cannot be copied, so the posted function shares it; the sprite's data is copied for
    // the worker to use later.
    const auto task = std::make_shared<std::packaged_task<Bitmap()>>(
        [info = *sprite, steps] { return RasteriseSprite(Sprite(&info), DensityOf(steps)); });
    std::future<Bitmap> image = task->get_future();
    worker.Post([task] { (*task)(); });
    return image;
}

void SpriteRasters::Sizes::CollectFinished() {
    for (auto order = ordered.begin(); order != ordered.end();) {
        auto& [steps, image] = *order;
        // A wait of zero only asks, so the frame is not held up.
        const bool isFinished = image.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (isFinished) ready.try_emplace(steps, Raster{image.get()});
        order = isFinished ? ordered.erase(order) : std::next(order);
    }
}

Raster& SpriteRasters::Sizes::Nearest(Steps steps) {
    const auto distance = [&](const auto& entry) {
        return std::abs(entry.first.first - steps.first) + std::abs(entry.first.second - steps.second);
    };
    return std::ranges::min_element(ready, {}, distance)->second;
}
