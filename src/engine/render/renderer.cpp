#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <stdexcept>

#include "engine/render/batch.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_mesh.h"

namespace {

// Past this share of the window, drawing the whole costs less than drawing parts and copying the picture.
constexpr float MOST_REDRAWN_SHARE = 0.5f;
// Each area is a pass over what reaches into it, so few are drawn.
constexpr std::size_t MOST_AREAS = 8;

SDL_Rect Union(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect both{};
    SDL_UnionRect(&a, &b, &both);
    return both;
}

long long AreaOf(const SDL_Rect& rect) { return static_cast<long long>(rect.w) * rect.h; }

// Within the window, the overlapping joined, and then the pairs that waste least joined until few are left.
std::vector<SDL_Rect> Gathered(const std::vector<SDL_Rect>& areas, const SDL_Rect& whole) {
    std::vector<SDL_Rect> gathered;
    for (SDL_Rect area : areas) {
        if (SDL_IntersectRect(&area, &whole, &area) != SDL_TRUE) continue;
        // A join can reach others, which join it in turn.
        for (auto other = gathered.begin(); other != gathered.end();) {
            if (SDL_HasIntersection(&area, &*other) == SDL_TRUE) {
                area = Union(area, *other);
                gathered.erase(other);
                other = gathered.begin();
            } else {
                ++other;
            }
        }
        gathered.push_back(area);
    }
    while (gathered.size() > MOST_AREAS) {
        std::pair<std::size_t, std::size_t> best{0, 1};
        long long leastWaste = -1;
        for (std::size_t i = 0; i < gathered.size(); ++i) {
            for (std::size_t j = i + 1; j < gathered.size(); ++j) {
                const long long waste =
                    AreaOf(Union(gathered[i], gathered[j])) - AreaOf(gathered[i]) - AreaOf(gathered[j]);
                if (leastWaste < 0 || waste < leastWaste) best = {i, j}, leastWaste = waste;
            }
        }
        gathered[best.first] = Union(gathered[best.first], gathered[best.second]);
        gathered.erase(gathered.begin() + static_cast<std::ptrdiff_t>(best.second));
    }
    return gathered;
}

float ShareOf(const std::vector<SDL_Rect>& areas, glm::ivec2 size) {
    long long covered = 0;
    for (const SDL_Rect& area : areas) covered += static_cast<long long>(area.w) * area.h;
    return static_cast<float>(covered) / std::max(static_cast<float>(size.x) * static_cast<float>(size.y), 1.0f);
}

SdlPointer<SDL_Texture> MakePicture(SDL_Renderer* device, glm::ivec2 size) {
    SdlPointer<SDL_Texture> picture(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!picture) return nullptr;
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    return picture;
}

// Some windows keep what was drawn in them after it is shown, and others hand over a buffer that holds an older frame
// or nothing. Two frames that differ tell which.
bool KeepsItsPicture(SDL_Renderer* device) {
    constexpr Uint8 FIRST = 1, SECOND = 2;
    for (const Uint8 blue : {FIRST, SECOND}) {
        SDL_SetRenderDrawColor(device, 0, 0, blue, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(device);
        SDL_RenderPresent(device);
    }
    const SDL_Rect corner{0, 0, 1, 1};
    std::array<Uint8, 4> pixel{};
    if (SDL_RenderReadPixels(device, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4) != 0) return false;
    return pixel == std::array<Uint8, 4>{0, 0, SECOND, SDL_ALPHA_OPAQUE};
}

glm::ivec2 SizeOf(SDL_Texture* texture) {
    glm::ivec2 size(0);
    if (texture) SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
    return size;
}

}  // namespace

// SDL tries the accelerated drivers first, and its software one last.
Renderer::Renderer(SDL_Window* window)
    : device(SDL_CreateRenderer(window, -1, 0)), batch(std::make_unique<Batch>()), last(std::make_unique<Batch>()) {
    if (!device) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
    pictures = std::make_unique<PictureCache>(device.get());
    keepsInWindow = KeepsItsPicture(device.get());
}

Renderer::~Renderer() = default;

void Renderer::AllowDrafts() { pictures->allowsDrafts = true; }
bool Renderer::AllowsDrafts() const { return pictures->allowsDrafts; }

Vec2 Renderer::PixelSize() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(device.get(), &size.x, &size.y);
    return size;
}

void Renderer::BeginFrame(Color frameBackground) {
    const Vec2 frameSize = PixelSize();
    // Textures then hold other pictures where the last frame's polygons point.
    if (pictures->BeginFrame(frameSize)) hasLast = false;
    view = {};
    clips = {{{0, 0}, frameSize}};
    background = frameBackground;
}

void Renderer::EndFrame() {
    const glm::ivec2 size = PixelSize();
    if (size != keptSize) isKeptCurrent = false;
    keptSize = size;
    if (!keepsInWindow && SizeOf(picture.get()) != size) picture = MakePicture(device.get(), size);
    std::optional<std::vector<SDL_Rect>> areas;
    if (hasLast && background == lastBackground) areas = ChangedAreas(*last, *batch);
    if (areas) *areas = Gathered(*areas, {0, 0, size.x, size.y});

    const SDL_Color color = ToSdlColor(background);
    SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    SDL_Texture* const keeper = keepsInWindow ? nullptr : picture.get();
    const bool canKeep = keepsInWindow || picture;
    const bool isBusy = !areas || ShareOf(*areas, size) > MOST_REDRAWN_SHARE;
    drawCalls = 0;
    redrawnShare = 0;
    if (!canKeep || (isBusy && !keepsInWindow)) {
        DrawWhole(nullptr);
        isKeptCurrent = keepsInWindow;
    } else if (isBusy || !isKeptCurrent) {
        DrawWhole(keeper);
        isKeptCurrent = true;
    } else if (!areas->empty()) {
        DrawAreas(keeper, *areas);
    }

    std::swap(last, batch);
    batch->Clear();
    hasLast = true;
    lastBackground = background;
    pictures->EndFrame();
}

void Renderer::DrawWhole(SDL_Texture* target) {
    SDL_SetRenderTarget(device.get(), target);
    SDL_RenderClear(device.get());
    drawCalls = batch->Submit(device.get());
    SDL_SetRenderTarget(device.get(), nullptr);
    isInPicture = target != nullptr;
    redrawnShare = 1;
    isShown = false;
}

void Renderer::DrawAreas(SDL_Texture* target, const std::vector<SDL_Rect>& areas) {
    SDL_SetRenderTarget(device.get(), target);
    SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
    for (const SDL_Rect& area : areas) {
        SDL_RenderSetClipRect(device.get(), &area);
        SDL_RenderFillRect(device.get(), nullptr);
        drawCalls += batch->Submit(device.get(), area);
    }
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_SetRenderTarget(device.get(), nullptr);
    isInPicture = target != nullptr;
    redrawnShare = ShareOf(areas, keptSize);
    isShown = false;
}

Bitmap Renderer::ReadPixels() const {
    Bitmap image(PixelSize());
    SDL_SetRenderTarget(device.get(), isInPicture ? picture.get() : nullptr);
    const bool isRead =
        SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch()) == 0;
    SDL_SetRenderTarget(device.get(), nullptr);
    if (!isRead) throw std::runtime_error(fmt::format("cannot read the frame: {}", SDL_GetError()));
    return image;
}

void Renderer::SavePng(const std::string& path) const {
    Bitmap image = ReadPixels();
    if (IMG_SavePNG(image.AsSurface().get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

// A window that does not keep its picture may have anything in its buffer, so the whole picture goes each time.
void Renderer::Present() {
    if (isShown) return;
    if (isInPicture) SDL_RenderCopy(device.get(), picture.get(), nullptr, nullptr);
    SDL_RenderPresent(device.get());
    isShown = true;
}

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
