#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/batch.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_mesh.h"

// SDL tries the accelerated drivers first, and its software one last.
Renderer::Renderer(SDL_Window* window) : device(SDL_CreateRenderer(window, -1, 0)), batch(std::make_unique<Batch>()) {
    if (!device) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
    pictures = std::make_unique<PictureCache>(device.get());
}

Renderer::~Renderer() = default;

void Renderer::AllowDrafts() { pictures->allowsDrafts = true; }

Vec2 Renderer::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(device.get(), &size.x, &size.y);
    return size;
}

void Renderer::BeginFrame(Color background) {
    const Vec2 frameSize = PixelSize();
    pictures->BeginFrame(frameSize);
    view = {};
    clips = {{{0, 0}, frameSize}};
    const SDL_Color color = ToSdlColor(background);
    SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(device.get());
}

void Renderer::EndFrame() {
    drawCalls = batch->Submit(device.get());
    pictures->EndFrame();
}

Bitmap Renderer::ReadPixels() const {
    Bitmap image(PixelSize());
    if (SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch()) != 0) {
        throw std::runtime_error(fmt::format("cannot read the frame: {}", SDL_GetError()));
    }
    return image;
}

void Renderer::SavePng(const std::string& path) const {
    Bitmap image = ReadPixels();
    if (IMG_SavePNG(image.AsSurface().get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

void Renderer::Present() { SDL_RenderPresent(device.get()); }

void Renderer::SetView(const Affine& viewToPixels) { view = viewToPixels; }

void Renderer::PushClip(const Rect& rect) { clips.push_back(clips.back().Intersection(view * rect)); }

void Renderer::PopClip() {
    if (clips.size() > 1) clips.pop_back();
}

void Renderer::DrawRect(const Rect& rect, const Affine& transform, Color color) {
    const Affine toPixels = view * transform;
    if (color.a <= 0 || !IsVisible(rect, toPixels)) return;
    Add(pictures->White().texture, Stretched(pictures->White(), rect), toPixels, color);
}

void Renderer::DrawSprite(Sprite sprite, const Rect& rect, const Affine& transform, const SpriteStyle& style) {
    const Affine toPixels = view * transform;
    if (!sprite || style.color.a <= 0 || !IsVisible(rect, toPixels)) return;
    const SpriteMesh mesh(sprite, rect, style);
    const Picture picture = pictures->OfSprite(sprite, mesh.Magnification() * toPixels.Scale());
    if (!picture) return;
    for (const Polygon& piece : mesh.Pieces(picture)) Add(picture.texture, piece, toPixels, style.color);
}

void Renderer::DrawText(const TextLayout& text, const TextStyle& style, const Affine& transform, Color color) {
    const Affine toPixels = view * transform;
    // Outlines, accents and icons reach beyond the bounds.
    const Rect reach{text.bounds.min - text.fontSize, text.bounds.max + text.fontSize};
    if (color.a <= 0 || !IsVisible(reach, toPixels)) return;

    const Color fade = Palette::WHITE.WithAlpha(color.a);
    for (const TextLayout::Piece& piece : text.pieces) {
        if (!piece.icon && style.outline > 0) DrawLetter(piece, style.outline, toPixels, style.outlineColor * fade);
    }
    for (const TextLayout::Piece& piece : text.pieces) {
        if (piece.icon) {
            const Vec2 size = piece.icon->size * piece.size / piece.icon->size.y;
            DrawSprite(piece.icon, Rect::Around(piece.position, size), transform, {.color = fade});
        } else {
            DrawLetter(piece, 0, toPixels, piece.hasOwnColor ? piece.color * fade : color);
        }
    }
}

void Renderer::DrawLetter(const TextLayout::Piece& piece, float outline, const Affine& toPixels, Color color) {
    const Vec2 scale = toPixels.Scale();
    const auto [picture, bounds] = pictures->OfLetter(piece.letter, piece.size * std::max(scale.x, scale.y), outline);
    const Rect rect{piece.position + bounds.min * piece.size, piece.position + bounds.max * piece.size};
    Add(picture.texture, Stretched(picture, rect), toPixels, color);
}

bool Renderer::IsVisible(const Rect& rect, const Affine& toPixels) const {
    const Rect covered = toPixels * rect;
    const bool isFinite = std::isfinite(covered.Size().x + covered.Size().y);
    return isFinite && !rect.IsEmpty() && !clips.back().Intersection(covered).IsEmpty();
}

// Clipping here and not on the device lets a clipped list share its draw call with everything around it.
void Renderer::Add(SDL_Texture* texture, Polygon polygon, const Affine& toPixels, Color color) {
    polygon.Transform(toPixels);
    polygon.Clip(clips.back());
    batch->Add(texture, polygon, color);
}
