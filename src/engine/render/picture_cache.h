#pragma once

#include <map>
#include <string>
#include <tuple>
#include <unordered_map>

#include "engine/assets/sprite.h"
#include "engine/render/atlas.h"

struct LetterPicture {
    Picture picture;
    // From the pen, in shares of the font size.
    Rect bounds;
};

// Rasterises sprites and letters when they are first drawn at a size. Sizes come in steps, so that something growing
// or shrinking is rasterised a few times and not on every frame.
class PictureCache {
public:
    PictureCache(SDL_Renderer* device, Vec2 frameSize);

    const Picture& White() const { return white; }
    // The density is in screen pixels per art unit.
    Picture OfSprite(Sprite sprite, Vec2 density);
    // The outline is a share of the size; 0 gives the letter itself.
    const LetterPicture& OfLetter(char32_t letter, float pixelSize, float outline);

    void EndFrame();
    // True when it has outgrown its pages and is best replaced by an empty one.
    bool IsFull() const;

private:
    int maxSide;
    Atlas atlas;
    Picture white;
    // By file, because a window can outlive the run that its sprites belong to.
    std::unordered_map<std::string, std::map<std::pair<int, int>, Picture>> sprites;
    std::map<std::tuple<char32_t, int, float>, LetterPicture> letters;
    // What the first frame alone took. Emptying the cache cannot bring it below that.
    int neededPages = 0;
    int neededLargePages = 0;
};
