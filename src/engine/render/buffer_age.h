#pragma once

#include <functional>
#include <vector>

#include "engine/render/areas.h"

struct SDL_Renderer;

// How many frames ago the window's back buffer was last shown: 1 when it holds the last frame, 0 when it holds nothing
// known. Empty where the window's driver does not tell, which is also the case for drivers that are not OpenGL.
// The reader is for the renderer's window, while its context is current.
std::function<int()> BufferAgeReader(SDL_Renderer* device);

// Copies areas of the window's back buffer to the window and leaves the back buffer as it is, so that a frame drawn
// over it finds the last one there as long as it is never swapped. Empty where the window's driver cannot
// (GLX_MESA_copy_sub_buffer). The copier is for the renderer's window, while its context is current, and each area
// must lie inside the back buffer: a driver learns a new size of the window only from a swap.
std::function<void(const std::vector<PixelRect>&)> SubBufferCopier(SDL_Renderer* device);
