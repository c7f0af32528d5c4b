#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/painter.h"
#include "engine/render/sdl_pointer.h"

class Batch;
struct SDL_Rect;
class PictureCache;
class Polygon;
struct Bitmap;

// Draws into a window, in as few calls as the order of drawing allows. A frame that is much like the last is drawn only
// where the two differ, over the last one's picture; one that is the same is not shown again. That picture is kept in
// the window's buffer where that holds it from one frame to the next, and otherwise in a texture that is copied to the
// window: then a frame where much has changed is drawn straight into the window.
class Renderer final : public Painter {
public:
    // Throws std::runtime_error when nothing can draw into the window.
    explicit Renderer(SDL_Window* window);
    ~Renderer() override;

    Vec2 PixelSize() const;
    // From now on no frame waits for a large picture: it is a little blurred until it has been rasterised in the
    // background. That suits a player, and not a screenshot.
    void AllowDrafts();
    bool AllowsDrafts() const;

    void BeginFrame(Color background);
    void EndFrame();
    // Of the frame that last ended: none when it was the same as the one before.
    int DrawCalls() const { return drawCalls; }
    // Of the frame that last ended: how much of the window it drew again, from 0 to 1.
    float RedrawnShare() const { return redrawnShare; }
    // These two read the frame between EndFrame and Present. SavePng throws std::runtime_error when it cannot write.
    Bitmap ReadPixels() const;
    void SavePng(const std::string& path) const;
    // Shows the frame, unless the window shows it already.
    void Present();
    // The window has lost what it showed, as when it was covered or resized.
    void ShowAgain() { isShown = false; }
    // The kept picture is lost, and the next frame is drawn whole.
    void RedrawWhole() { isKeptCurrent = false; }
    // Keeps the picture in a texture even where the window's buffer would hold it.
    void KeepPictureApart() {
        keepsInWindow = false;
        isKeptCurrent = false;
    }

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
    void DrawWhole(SDL_Texture* target);
    void DrawAreas(SDL_Texture* target, const std::vector<SDL_Rect>& areas);

    SdlPointer<SDL_Renderer> device;
    // The frame being drawn, and the last.
    std::unique_ptr<Batch> batch;
    std::unique_ptr<Batch> last;
    bool hasLast = false;
    Color background;
    Color lastBackground;
    bool keepsInWindow = false;
    SdlPointer<SDL_Texture> picture;
    glm::ivec2 keptSize{0};
    // Whether the window's buffer or `picture` holds the last frame, and which one.
    bool isKeptCurrent = false;
    bool isInPicture = false;
    bool isShown = false;
    std::unique_ptr<PictureCache> pictures;
    Affine view;
    // In pixels; the last one is in force.
    std::vector<Rect> clips;
    int drawCalls = 0;
    float redrawnShare = 0;
};
