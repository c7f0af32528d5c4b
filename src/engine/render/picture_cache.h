#pragma once

#include <map>
#include <tuple>

#include "engine/render/sprite_rasters.h"

struct LetterPicture {
    Picture picture;
    // From the pen, in shares of the font size.
    Rect bounds;
};

// Rasterises sprites and letters when they are first drawn at a size, and packs them into an atlas.
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* device);

    // Empties the atlas if it has outgrown its pages, since pictures on one page share a draw call. Tells whether it
    // did, which leaves the textures of earlier frames with other pictures.
    bool BeginFrame(Vec2 frameSize);
    void EndFrame();

    Picture White() { return Packed(white); }
    // The density is in screen pixels per art unit.
    Picture OfSprite(Sprite sprite, Vec2 density);
    // The outline is a share of the size; 0 gives the letter itself.
    LetterPicture OfLetter(char32_t letter, float pixelSize, float outline);

    bool allowsDrafts = false;

private:
    struct Letter {
        Raster raster;
        Rect bounds;
    };

    Picture Packed(Raster& raster);
    bool IsFull() const;

    int maxSide;
    Atlas atlas;
    Raster white{Bitmap({1, 1}, {255, 255, 255, 255})};
    SpriteRasters sprites;
    std::map<std::tuple<char32_t, int, float>, Letter> letters;
    // What the first frame alone took. Emptying the atlas cannot bring it below that.
    int neededPages = 0;
    int neededLargePages = 0;
};
