#pragma once

#include <SDL_render.h>

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/areas.h"
#include "engine/render/polygon.h"

// A frame's triangles, kept polygon by polygon. Neighbours that share a texture are drawn in one call.
class Batch {
public:
    // The polygon is in pixels.
    void Add(SDL_Texture* texture, const Polygon& polygon, Color color);
    // Draws everything, and returns the number of calls that took. A mirror height above 0 draws it upside down in a
    // target of that height.
    int Submit(SDL_Renderer* device, int mirrorHeight = 0) const;
    // Draws, in their order, the polygons that reach into the rectangle of pixels.
    int Submit(SDL_Renderer* device, const SDL_Rect& within, int mirrorHeight = 0) const;
    void Clear();

    // Where the two frames differ: every pixel that a polygon of either covers and the other lacks, in whole-pixel
    // rectangles. Outside them both draw the same. Where they differ in many polygons, the areas may cover more than
    // they must; how much of the window they cover tells whether drawing them costs less than drawing the whole.
    friend std::vector<PixelRect> ChangedAreas(const Batch& last, const Batch& next);

private:
    struct Piece {
        SDL_Texture* texture;
        int first;
        int count;
        // The pixels that it may touch.
        SDL_Rect bounds;
        std::size_t hash;
    };

    bool IsSame(const Piece& piece, const Batch& other, const Piece& otherPiece) const;
    int Draw(SDL_Renderer* device, const std::vector<const Piece*>& chosen, int mirrorHeight) const;

    std::vector<SDL_Vertex> vertices;
    std::vector<Piece> pieces;
};

SDL_Color ToSdlColor(Color color);
