#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/areas.h"
#include "engine/render/painter.h"
#include "engine/render/sdl_pointer.h"

class Batch;
class PictureCache;
class Polygon;
struct Bitmap;

// How a frame finds the picture of the last one to draw over.
enum class Redraw {
    // Age where the window's driver tells it, Copy where it can copy parts of the back buffer, Texture otherwise.
    Auto,
    // In the window's buffer, bringing each up to date by what changed since it was last shown; where the driver does
    // not tell how old that is, every frame is drawn whole.
    Age,
    // In a texture that is copied to the window each time it is shown.
    Texture,
    // In the window's back buffer, which is not swapped once the window's size has held for a moment: what changed
    // is copied from it to the window. Where the driver cannot do that, every frame is drawn whole.
    Copy,
    // Nowhere: every frame that is shown is drawn whole.
    Whole,
};

// All that a renderer is told. A renderer made afresh for the same window is given them again.
struct RendererSettings {
    Redraw redraw = Redraw::Auto;
    // For Texture: with more than one they take turns, as the buffers of a window that flips do, each drawn over by
    // what changed since it was last shown.
    int textures = 1;
    // No frame waits for a large picture: it is a little blurred until it has been rasterised in the background.
    // That suits a player, and not a screenshot.
    bool allowsDrafts = false;
    // Each way chosen is logged, with why where it is not the one asked for.
    bool logsWay = false;
    bool operator==(const RendererSettings&) const = default;
};

// Draws into a window, in as few calls as the order of drawing allows. A frame that is much like the last is drawn only
// where the two differ, over the last one's picture; one that is the same is not shown again. After a change of size,
// display or fullscreen, the way the picture is kept is chosen again.
class Renderer final : public Painter {
public:
    // Throws std::runtime_error when nothing can draw into the window.
    explicit Renderer(SDL_Window* window, const RendererSettings& settings = {});
    ~Renderer() override;

    Vec2 PixelSize() const;
    const RendererSettings& Settings() const { return settings; }
    // A change of the way or of the textures has the way chosen again before the next frame.
    void Apply(const RendererSettings& newSettings);
    void AllowDrafts();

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
    // The window has lost what it showed, as when it was covered or resized. Comes before the frame is drawn.
    void ShowAgain() {
        isShown = false;
        isWindowKnown = false;
    }
    // The kept picture is lost, and the next frame is drawn whole.
    void RedrawWhole();
    // The way is chosen again before the next frame, even in the same one.
    void SetRedraw(Redraw way, int textures = 1);
    // The way in force, which Auto leaves to the driver. Whole where the way asked for cannot be had.
    Redraw Way() const { return way; }
    bool KnowsBufferAge() const { return static_cast<bool>(bufferAge); }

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
    struct Circumstances {
        glm::ivec2 size{0};
        int display = -1;
        std::uint32_t fullscreen = 0;
        bool operator==(const Circumstances&) const = default;
    };
    struct Kept {
        SdlPointer<SDL_Texture> picture;
        // The number of the frame last shown from it; none when it holds nothing known.
        std::optional<long long> shownAs;
    };

    void ChooseWay(glm::ivec2 size);
    void TellWay(std::string_view why);
    void Draw(const std::optional<std::vector<PixelRect>>& changes, const PixelRect& whole);
    int AgeOfTarget(SDL_Texture*& target);
    SDL_Texture* ToShow() const;
    // Of a target drawn mirrored; 0 for one drawn upright.
    int MirrorHeight(SDL_Texture* target) const;
    void DrawWhole(SDL_Texture* target);
    void DrawAreas(SDL_Texture* target, const std::vector<PixelRect>& areas, const PixelRect& whole);

    SdlPointer<SDL_Renderer> device;
    // The frame being drawn, and the last.
    std::unique_ptr<Batch> batch;
    std::unique_ptr<Batch> last;
    bool hasLast = false;
    Color background;
    Color lastBackground;
    RendererSettings settings;
    Redraw way = Redraw::Whole;
    // What the log last said of the way.
    std::string toldWay;
    // Whether a texture is drawn into upside down and shown flipped back, so that it holds what the window would.
    bool isTargetMirrored = false;
    // Those the way was chosen in; nothing is chosen yet at first.
    std::optional<Circumstances> chosenIn;
    std::function<int()> bufferAge;
    std::function<void(const std::vector<PixelRect>&)> copyToWindow;
    // For Copy: whether the window shows what the back buffer held when it was last shown, and how many frames have
    // been shown since the way was chosen.
    bool isWindowKnown = false;
    int framesInWay = 0;
    // Whether the window was last shown by a copy, which tells the driver nothing of a new size.
    bool isShownByCopy = false;
    std::vector<Kept> kept;
    std::size_t turn = 0;
    // What changed in each of the last frames shown, the latest last, and since the last one shown.
    std::deque<std::vector<PixelRect>> shownChanges;
    std::vector<PixelRect> unshownChanges;
    long long shownFrames = 0;
    // The window, or a kept texture, that the last frame was drawn into.
    SDL_Texture* drawnInto = nullptr;
    bool isDrawnSinceShown = false;
    // Whether the window's buffer may hold a frame of this picture.
    bool isBufferKnown = false;
    bool isShown = false;
    std::unique_ptr<PictureCache> pictures;
    Affine view;
    // In pixels; the last one is in force.
    std::vector<Rect> clips;
    int drawCalls = 0;
    float redrawnShare = 0;
};
