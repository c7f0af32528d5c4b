#pragma once

#include <future>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/platform/worker.h"
#include "engine/render/atlas.h"

// Sizes come in steps, so that something growing or shrinking is rasterised a few times and not on every frame.
namespace SizeStep {

int Above(float value);
float ValueOf(int step);

}  // namespace SizeStep

// Pixels that stay in memory, so that an emptied atlas is quickly filled again.
struct Raster {
    Bitmap image;
    // Its place in the atlas, once it has been drawn from the present one.
    std::optional<Picture> packed;
};

// Every sprite in the sizes that it has been drawn at.
class SpriteRasters {
public:
    // Of the pixels per art unit, along x and y.
    using Steps = std::pair<int, int>;

    SpriteRasters();
    ~SpriteRasters() { worker.DropPending(); }

    Raster& Exact(Sprite sprite, Steps steps);
    // Takes little time. A large drawing is rasterised in the background, and until then another size stands in.
    Raster& Quick(Sprite sprite, Steps steps);
    // For when the atlas is emptied. What was never drawn from it is dropped.
    void Unpack();

private:
    struct Sizes {
        void CollectFinished();
        Raster& Nearest(Steps steps);

        std::map<Steps, Raster> ready;
        std::map<Steps, std::future<Bitmap>> ordered;
    };

    std::future<Bitmap> Order(Sprite sprite, Steps steps);

    // By file, because a window can outlive the run that its sprites belong to.
    std::unordered_map<std::string, Sizes> byFile;
    // SDL shares it among the surfaces of both threads. Held here, it is not made by one and freed by the other.
    SdlPointer<SDL_PixelFormat> sharedFormat;
    Worker worker;
};
