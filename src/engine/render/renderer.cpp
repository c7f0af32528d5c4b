#include "engine/render/renderer.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/core/log.h"
#include "engine/render/areas.h"
#include "engine/render/batch.h"
#include "engine/render/buffer_age.h"
#include "engine/render/picture_cache.h"
#include "engine/render/sprite_mesh.h"

namespace {

// Past this share of the window, drawing the whole costs less than drawing parts and copying the picture.
constexpr float MOST_REDRAWN_SHARE = 0.5f;
// A window's buffer older than this is drawn whole; few drivers keep more than three.
constexpr int MOST_AGE = 4;
// Copying parts of the back buffer waits for this many frames in one size, each swapped whole: the driver learns a
// new size of the window only from a swap, and a part outside its buffer would be refused.
constexpr int SWAPPED_FRAMES = 30;
// What a new texture holds is undefined; a loud colour shows at once a frame that trusted it.
constexpr SDL_Color UNKNOWN_PICTURE{255, 0, 255, SDL_ALPHA_OPAQUE};

SdlPointer<SDL_Texture> MakePicture(SDL_Renderer* device, glm::ivec2 size) {
    SdlPointer<SDL_Texture> picture(
        SDL_CreateTexture(device, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    if (!picture) return nullptr;
    SDL_SetTextureBlendMode(picture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(picture.get(), SDL_ScaleModeNearest);
    SDL_SetRenderTarget(device, picture.get());
    SDL_SetRenderDrawColor(device, UNKNOWN_PICTURE.r, UNKNOWN_PICTURE.g, UNKNOWN_PICTURE.b, UNKNOWN_PICTURE.a);
    SDL_RenderClear(device);
    SDL_SetRenderTarget(device, nullptr);
    return picture;
}

std::string_view HowFramesAreDrawn(Redraw way) {
    switch (way) {
        case Redraw::Age:
            return "A frame is drawn over the last one in the window's buffer, by the age its driver tells";
        case Redraw::Texture: return "A frame is drawn over the last one in a texture";
        case Redraw::Copy:
            return "A frame is drawn over the last one in the window's back buffer, and copied to the window where it "
                   "changed";
        default: return "Each frame is drawn whole";
    }
}

}  // namespace

// SDL tries the accelerated drivers first, and its software one last.
Renderer::Renderer(SDL_Window* window, const RendererSettings& initial)
    : device(SDL_CreateRenderer(window, -1, 0)), batch(std::make_unique<Batch>()), last(std::make_unique<Batch>()) {
    if (!device) throw std::runtime_error(fmt::format("cannot draw into the window: {}", SDL_GetError()));
    pictures = std::make_unique<PictureCache>(device.get());
    // SDL draws into a texture with its first row at OpenGL's bottom, and into the window with it at the top, so an
    // edge on the middle of a row of pixels, which OpenGL's rule gives to one side, would fall a row apart in the two.
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(device.get(), &info);
    const std::string_view driver = info.name ? info.name : "";
    isTargetMirrored = driver == "opengl" || driver == "opengles2";
    Apply(initial);
}

Renderer::~Renderer() = default;

void Renderer::Apply(const RendererSettings& newSettings) {
    const bool isWayChanged = newSettings.redraw != settings.redraw || newSettings.textures != settings.textures;
    settings = newSettings;
    settings.textures = std::max(settings.textures, 1);
    pictures->allowsDrafts = settings.allowsDrafts;
    if (isWayChanged) chosenIn.reset();
}

void Renderer::AllowDrafts() {
    RendererSettings allowing = settings;
    allowing.allowsDrafts = true;
    Apply(allowing);
}

void Renderer::RedrawWhole() {
    isBufferKnown = false;
    isWindowKnown = false;
    for (Kept& each : kept) each.shownAs.reset();
    shownChanges.clear();
}

void Renderer::SetRedraw(Redraw newWay, int textures) {
    RendererSettings asked = settings;
    asked.redraw = newWay;
    asked.textures = textures;
    Apply(asked);
    chosenIn.reset();
}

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

// A driver may hand over other buffers, or stop telling their age, in another size, on another display or in
// fullscreen. Textures of the new size are made then.
void Renderer::ChooseWay(glm::ivec2 size) {
    SDL_Window* window = SDL_RenderGetWindow(device.get());
    const Circumstances now{size, window ? SDL_GetWindowDisplayIndex(window) : -1,
                            window ? SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP : 0};
    if (chosenIn == now) return;
    chosenIn = now;
    // The driver learns a new size of the window only from a swap, and none came since the back buffer was last copied
    // from: it still has the old size, and so would the frame drawn into it. Shown again, it shows the last frame as
    // the window did, and the frame is drawn into a buffer of the new size.
    if (std::exchange(isShownByCopy, false)) SDL_RenderPresent(device.get());
    const Redraw asked = settings.redraw;
    bufferAge = asked == Redraw::Auto || asked == Redraw::Age ? BufferAgeReader(device.get()) : nullptr;
    const bool mayCopy = (asked == Redraw::Auto && !bufferAge) || asked == Redraw::Copy;
    copyToWindow = mayCopy ? SubBufferCopier(device.get()) : nullptr;
    way = asked;
    std::string_view why;
    if (asked == Redraw::Auto) way = bufferAge ? Redraw::Age : copyToWindow ? Redraw::Copy : Redraw::Texture;
    if (way == Redraw::Age && !bufferAge) {
        way = Redraw::Whole;
        why = "the window's driver does not tell how old its buffers are";
    }
    if (way == Redraw::Copy && !copyToWindow) {
        way = Redraw::Whole;
        why = "the window's driver cannot copy parts of its back buffer";
    }
    framesInWay = 0;
    kept.clear();
    if (way == Redraw::Texture) {
        for (int i = 0; i < settings.textures; ++i) {
            SdlPointer<SDL_Texture> picture = MakePicture(device.get(), size);
            if (!picture) break;
            kept.push_back({std::move(picture), std::nullopt});
        }
        if (std::ssize(kept) < settings.textures) {
            kept.clear();
            way = Redraw::Whole;
            why = "no texture of the window's size can be made";
        }
    }
    TellWay(why);
    turn = 0;
    drawnInto = nullptr;
    isShown = false;
    RedrawWhole();
}

// Once for each way, and again when it changes.
void Renderer::TellWay(std::string_view why) {
    if (!settings.logsWay) return;
    std::string told(HowFramesAreDrawn(way));
    if (!why.empty()) told += fmt::format(", since {}", why);
    if (told == toldWay) return;
    Log::Message("{}", told);
    toldWay = std::move(told);
}

void Renderer::EndFrame() {
    const glm::ivec2 size = PixelSize();
    const PixelRect whole{0, 0, size.x, size.y};
    ChooseWay(size);
    std::optional<std::vector<PixelRect>> changes;
    if (hasLast && background == lastBackground) changes = ChangedAreas(*last, *batch);
    if (changes) *changes = GatherAreas(*changes, whole);
    drawCalls = 0;
    redrawnShare = 0;
    if (!changes || !changes->empty() || !isShown) Draw(changes, whole);

    std::swap(last, batch);
    batch->Clear();
    hasLast = true;
    lastBackground = background;
    pictures->EndFrame();
}

// How many frames ago the target was shown, or 0 when what it holds is unknown.
int Renderer::AgeOfTarget(SDL_Texture*& target) {
    target = way == Redraw::Texture ? kept[turn].picture.get() : nullptr;
    if (!isBufferKnown || way == Redraw::Whole) return 0;
    // Drawn again before it is shown, it holds the last frame.
    if (isDrawnSinceShown) return drawnInto == target ? 1 : 0;
    if (way == Redraw::Age) return bufferAge ? bufferAge() : 0;
    // Not swapped since it was drawn, the back buffer holds the last frame.
    if (way == Redraw::Copy) return 1;
    const std::optional<long long> shownAs = kept[turn].shownAs;
    return shownAs ? static_cast<int>(std::min<long long>(shownFrames - *shownAs, MOST_AGE + 1)) : 0;
}

// The target is brought up to date by what changed in this frame and in those shown since it was.
void Renderer::Draw(const std::optional<std::vector<PixelRect>>& changes, const PixelRect& whole) {
    if (changes) {
        unshownChanges.insert(unshownChanges.end(), changes->begin(), changes->end());
        unshownChanges = GatherAreas(unshownChanges, whole);
    } else {
        unshownChanges = {whole};
    }

    SDL_Texture* target = nullptr;
    const int age = AgeOfTarget(target);
    std::optional<std::vector<PixelRect>> areas;
    if (changes && age > 0 && age <= std::min<int>(MOST_AGE, static_cast<int>(shownChanges.size()) + 1)) {
        areas = *changes;
        for (auto frame = shownChanges.end() - (age - 1); frame != shownChanges.end(); ++frame) {
            areas->insert(areas->end(), frame->begin(), frame->end());
        }
        if (age > 1) *areas = GatherAreas(*areas, whole);
    }

    const SDL_Color color = ToSdlColor(background);
    SDL_SetRenderDrawColor(device.get(), color.r, color.g, color.b, SDL_ALPHA_OPAQUE);
    const bool isChangeBusy = !changes || ShareOf(*changes, whole) > MOST_REDRAWN_SHARE;
    if (isChangeBusy && way == Redraw::Texture && kept.size() == 1) {
        // Copying the picture would cost more than it saves.
        DrawWhole(nullptr);
        kept[0].shownAs.reset();
    } else if (!areas || ShareOf(*areas, whole) > MOST_REDRAWN_SHARE) {
        DrawWhole(target);
    } else {
        DrawAreas(target, *areas, whole);
    }
    isBufferKnown = true;
    isDrawnSinceShown = true;
}

void Renderer::DrawWhole(SDL_Texture* target) {
    SDL_SetRenderTarget(device.get(), target);
    SDL_RenderClear(device.get());
    drawCalls = batch->Submit(device.get(), MirrorHeight(target));
    SDL_SetRenderTarget(device.get(), nullptr);
    drawnInto = target;
    redrawnShare = 1;
    isShown = false;
    isWindowKnown = false;
}

void Renderer::DrawAreas(SDL_Texture* target, const std::vector<PixelRect>& areas, const PixelRect& whole) {
    SDL_SetRenderTarget(device.get(), target);
    SDL_SetRenderDrawBlendMode(device.get(), SDL_BLENDMODE_NONE);
    const int mirrorHeight = MirrorHeight(target);
    for (const PixelRect& area : areas) {
        const SDL_Rect clip{area.x, area.y, area.w, area.h};
        const SDL_Rect drawnClip{area.x, mirrorHeight > 0 ? mirrorHeight - area.y - area.h : area.y, area.w, area.h};
        SDL_RenderSetClipRect(device.get(), &drawnClip);
        SDL_RenderFillRect(device.get(), nullptr);
        drawCalls += batch->Submit(device.get(), clip, mirrorHeight);
    }
    SDL_RenderSetClipRect(device.get(), nullptr);
    SDL_SetRenderTarget(device.get(), nullptr);
    drawnInto = target;
    redrawnShare = std::min(ShareOf(areas, whole), 1.0f);
    isShown = false;
}

int Renderer::MirrorHeight(SDL_Texture* target) const {
    int height = 0;
    if (target && isTargetMirrored) SDL_QueryTexture(target, nullptr, nullptr, nullptr, &height);
    return height;
}

// Kept textures take turns as a window's buffers do, whichever was drawn last.
SDL_Texture* Renderer::ToShow() const { return drawnInto && !kept.empty() ? kept[turn].picture.get() : nullptr; }

Bitmap Renderer::ReadPixels() const {
    Bitmap image(PixelSize());
    SDL_SetRenderTarget(device.get(), ToShow());
    const bool isRead =
        SDL_RenderReadPixels(device.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.Pitch()) == 0;
    SDL_SetRenderTarget(device.get(), nullptr);
    if (!isRead) throw std::runtime_error(fmt::format("cannot read the frame: {}", SDL_GetError()));
    if (MirrorHeight(ToShow()) > 0) {
        const auto width = static_cast<std::ptrdiff_t>(image.size.x);
        for (int top = 0, bottom = image.size.y - 1; top < bottom; ++top, --bottom) {
            std::swap_ranges(image.pixels.begin() + top * width, image.pixels.begin() + (top + 1) * width,
                             image.pixels.begin() + bottom * width);
        }
    }
    return image;
}

void Renderer::SavePng(const std::string& path) const {
    Bitmap image = ReadPixels();
    if (IMG_SavePNG(image.AsSurface().get(), path.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
    }
}

// The window's buffer is undefined after it is shown, so a kept picture goes whole each time.
void Renderer::Present() {
    if (isShown) return;
    if (way == Redraw::Copy && framesInWay >= SWAPPED_FRAMES) {
        SDL_RenderFlush(device.get());
        const glm::ivec2 size = PixelSize();
        copyToWindow(isWindowKnown ? unshownChanges : std::vector{PixelRect{0, 0, size.x, size.y}});
        isShownByCopy = true;
    } else {
        if (SDL_Texture* picture = ToShow()) {
            const SDL_RendererFlip flip = MirrorHeight(picture) > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
            SDL_RenderCopyEx(device.get(), picture, nullptr, nullptr, 0, nullptr, flip);
        }
        SDL_RenderPresent(device.get());
        isShownByCopy = false;
        // After a swap the back buffer holds nothing known.
        if (way == Redraw::Copy) isBufferKnown = false;
    }
    isWindowKnown = true;
    ++framesInWay;
    if (!kept.empty()) {
        if (kept[turn].picture.get() == drawnInto) kept[turn].shownAs = shownFrames;
        turn = (turn + 1) % kept.size();
    }
    ++shownFrames;
    shownChanges.push_back(std::exchange(unshownChanges, {}));
    if (std::ssize(shownChanges) >= MOST_AGE) shownChanges.pop_front();
    isDrawnSinceShown = false;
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
