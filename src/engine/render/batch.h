#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/core/color.h"
#include "engine/render/polygon.h"

// A frame's triangles. Neighbours that share a texture are drawn in one call.
class Batch {
public:
    // The polygon is in pixels.
    void Add(SDL_Texture* texture, const Polygon& polygon, Color color);
    // Draws and forgets everything, and returns the number of calls that took.
    int Submit(SDL_Renderer* device);

private:
    struct Run {
        SDL_Texture* texture;
        int count;
    };

    std::vector<SDL_Vertex> vertices;
    std::vector<Run> runs;
};

SDL_Color ToSdlColor(Color color);
