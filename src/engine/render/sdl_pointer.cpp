/*
 * Hands each kind of SDL object to the SDL call that frees it, so that the header needs no SDL
 * include of its own.
 */
#include "engine/render/sdl_pointer.h"

#include <SDL_render.h>

void SdlDeleter::operator()(SDL_PixelFormat* format) const { SDL_FreeFormat(format); }
void SdlDeleter::operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
void SdlDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
void SdlDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
void SdlDeleter::operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
