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
    Atlas(SDL_Renderer* device, int pageSide) : device(device), pageSide(pageSide) {}

    // The picture lasts as long as the atlas. An empty image gives none.
    Picture Add(const Bitmap& image);

    int PageCount() const { return static_cast<int>(pages.size()); }
    // The memory taken by textures of their own, in whole pages.
    int LargePageCount() const { return static_cast<int>(largeArea / (pageSide * pageSide)); }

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
    int pageSide;
    std::vector<SdlPointer<SDL_Texture>> pages;
    // Of the last page.
    std::vector<Shelf> shelves;
    std::vector<SdlPointer<SDL_Texture>> large;
    long long largeArea = 0;
};
