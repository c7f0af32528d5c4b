#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/bitmap.h"

// A part of a texture, or nothing.
struct Picture {
    explicit operator bool() const { return texture != nullptr; }
    // The texture coordinates of a point given in shares of the picture, from its bottom left.
    Vec2 At(Vec2 share) const { return bottomLeft + extent * share; }

    SDL_Texture* texture = nullptr;
    Vec2 bottomLeft{0};
    Vec2 extent{0};
    Vec2 pixels{0};
};

// Packs images into shared pages, in rows of like height. A large image gets a texture of its own.
class Atlas {
public:
    explicit Atlas(SDL_Renderer* device) : device(device) {}

    // Comes before the first image. Pages of the same side are used again, since making one takes a frame's time.
    void Reset(int newPageSide);
    // The picture lasts until the next reset. An empty image gives none.
    Picture Add(const Bitmap& image);

    int PageSide() const { return pageSide; }
    int PageCount() const { return usedPages; }
    // The memory taken by textures of their own, in whole pages.
    int LargePageCount() const { return static_cast<int>(largeArea / pageSide / pageSide); }

private:
    struct Shelf {
        glm::ivec2 next{0};
        int height = 0;
    };

    Picture AddLarge(const Bitmap& padded);
    Picture AddToPage(const Bitmap& padded);
    std::optional<glm::ivec2> Reserve(glm::ivec2 size);
    SdlPointer<SDL_Texture> MakeTexture(glm::ivec2 size) const;

    SDL_Renderer* device;
    int pageSide = 0;
    std::vector<SdlPointer<SDL_Texture>> pages;
    int usedPages = 0;
    // Of the last page in use.
    std::vector<Shelf> shelves;
    std::vector<SdlPointer<SDL_Texture>> large;
    long long largeArea = 0;
};
