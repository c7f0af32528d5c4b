/*
 * Keeps the window's pixel size and derives from it the scale, bounds and insets of canvas space.
 */
#include "engine/ui/screen.h"

#include "engine/core/run_state.h"

namespace {

struct ScreenState {
    Vec2 pixels = Screen::DESIGN_SIZE;
};

float PixelsPerUnit() {
    const Vec2 ratio = Screen::PixelSize() / Screen::DESIGN_SIZE;
    // The smaller ratio keeps the whole design visible: 1080 by 2400 pixels give a scale of 1 and
    // 480 units of extra height.
    return std::min(ratio.x, ratio.y);
}

}  // namespace

// At least one pixel each way keeps the scale above 0, as Bounds divides by it.
void Screen::SetPixelSize(Vec2 pixels) { RunState<ScreenState>().pixels = glm::max(pixels, Vec2(1)); }

Vec2 Screen::PixelSize() { return RunState<ScreenState>().pixels; }

Rect Screen::Bounds() { return Rect::Around(Vec2(0), PixelSize() / PixelsPerUnit()); }

Vec2 Screen::CanvasSize() { return {DESIGN_SIZE.x, Bounds().Size().y}; }

// Only screens taller than the design have cut-outs, so the insets come out of the extra height.
Insets Screen::SafeInsets() {
    constexpr float NOTCH = 72;
    constexpr float HOME_BAR = 36;
    // A canvas 54 units taller than the design gets a share of 0.5, so insets of 36 and 18.
    const float share = std::clamp((CanvasSize().y - DESIGN_SIZE.y) / (NOTCH + HOME_BAR), 0.0f, 1.0f);
    return {.top = NOTCH * share, .bottom = HOME_BAR * share};
}

// Canvas y points up and pixel y down, hence the minus.
Affine Screen::CanvasToPixels() { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, PixelSize() * 0.5f}; }
