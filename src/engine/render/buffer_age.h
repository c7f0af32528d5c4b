#pragma once

#include <functional>

struct SDL_Renderer;

// How many frames ago the window's back buffer was last shown: 1 when it holds the last frame, 0 when it holds nothing
// known. Empty where the window's driver does not tell, which is also the case for drivers that are not OpenGL.
// The reader is for the renderer's window, while its context is current.
std::function<int()> BufferAgeReader(SDL_Renderer* device);
