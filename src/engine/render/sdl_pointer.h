/*
 * Gives SDL objects a single owner that frees them by the overload for their type; forward
 * declarations are enough to hold such pointers.
 */
#pragma once

#include <memory>

struct SDL_PixelFormat;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

struct SdlDeleter {
    void operator()(SDL_PixelFormat* format) const;
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
    void operator()(SDL_Window* window) const;
};

template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;
