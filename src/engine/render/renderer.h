#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sdl_pointer.h"

class Batch;
class PictureCache;
class Polygon;
struct Bitmap;

// Draws into a window, in as few calls as the order of drawing allows.
class Renderer final : public Painter {
public:
    // Throws std::runtime_error when nothing can draw into the window.
    explicit Renderer(SDL_Window* window);
    ~Renderer() override;

    Vec2 PixelSize() const;
    // From now on no frame waits for a large picture: it is a little blurred until it has been rasterised in the
    // background. That suits a player, and not a screenshot.
    void AllowDrafts();

    void BeginFrame(Color background);
    void EndFrame();
    // Of the frame that last ended.
    int DrawCalls() const { return drawCalls; }
    // These two read the frame between EndFrame and Present. SavePng throws std::runtime_error when it cannot write.
    Bitmap ReadPixels() const;
    void SavePng(const std::string& path) const;
    void Present();

    void SetView(const Affine& viewToPixels) override;
    void PushClip(const Rect& rect) override;
    void PopClip() override;
    void DrawRect(const Rect& rect, const Affine& transform, Color color) override;
    void DrawSprite(Sprite sprite, const Rect& rect, const Affine& transform, const SpriteStyle& style) override;
    void DrawText(const TextLayout& text, const TextStyle& style, const Affine& transform, Color color) override;

private:
    void DrawLetter(const TextLayout::Piece& piece, float outline, const Affine& toPixels, Color color);
    bool IsVisible(const Rect& rect, const Affine& toPixels) const;
    void Add(SDL_Texture* texture, Polygon polygon, const Affine& toPixels, Color color);

    SdlPointer<SDL_Renderer> device;
    std::unique_ptr<Batch> batch;
    std::unique_ptr<PictureCache> pictures;
    Affine view;
    // In pixels; the last one is in force.
    std::vector<Rect> clips;
    int drawCalls = 0;
};
