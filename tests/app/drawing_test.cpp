#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/platform/frame_pacer.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "support/scenario.h"

using Drawing = Scenario;

namespace {

// Another renderer packs its atlas in another order, which may move a sample of an edge by a rounding. A stale or
// missed area is further off than that, and so is an edge a row off.
int LargestDifference(const Bitmap& a, const Bitmap& b) {
    if (a.size != b.size) return 255;
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i) {
        const Pixel p = a.pixels[i], q = b.pixels[i];
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

}  // namespace

// The home screen at rest still moves in places: its Play button pulses and its badges bob. Several textures in turn
// stand for a window that flips between its buffers.
TEST_F(Drawing, TheHomeScreenRedrawnInPartsMatchesItDrawnWhole) {
    options.size = {540, 960};
    StartAtHome();
    // The same frame drawn whole into the window, as it is shown after a change of the way.
    const std::unique_ptr<Window> reference = Window::Offscreen(options.size);
    Renderer& whole = reference->GetRenderer();
    whole.SetRedraw(Redraw::Whole);
    const std::tuple<Redraw, int, std::string_view> paths[] = {{Redraw::Age, 1, "the window's buffer"},
                                                               {Redraw::Texture, 1, "a texture"},
                                                               {Redraw::Texture, 3, "three buffers"}};
    for (const auto& [way, textures, path] : paths) {
        Renderer& renderer = game->Draw().GetRenderer();
        renderer.SetRedraw(way, textures);
        int framesInParts = 0;
        for (int frame = 0; frame < 20; ++frame) {
            game->Frame();
            game->Draw();
            const float share = renderer.RedrawnShare();
            const Bitmap drawn = renderer.ReadPixels();
            renderer.Present();
            whole.RedrawWhole();
            Engine::Draw(whole);
            ASSERT_EQ(whole.RedrawnShare(), 1);
            ASSERT_LE(LargestDifference(drawn, whole.ReadPixels()), 2) << "frame " << frame << " on " << path;
            if (share > 0 && share < 1) ++framesInParts;
        }
        if (way == Redraw::Texture || renderer.KnowsBufferAge()) {
            EXPECT_GT(framesInParts, 10) << path;
        }
    }
}

// The home screen at rest, paced as the window paces it: 30 frames a second once it has settled, and 60 again at a
// touch.
TEST_F(Drawing, TheHomeScreenAtRestIsDrawnAtTheRestingRateUntilATouch) {
    StartAtHome();
    Renderer& renderer = game->Draw().GetRenderer();
    renderer.SetRedraw(Redraw::Age);
    const Engine::HostSettings& host = Engine::Host();
    RestingPace pace;
    const auto frame = [&](std::vector<InputEvent> input = {}) {
        const bool hadInput = !input.empty();
        game->Frame(std::move(input));
        game->Draw();
        pace.Note(1.0f / host.targetFrameRate, hadInput, Engine::IsWorldMoving(), renderer.RedrawnShare());
        renderer.Present();
        return pace.FrameRate(host.targetFrameRate, host.restingFrameRate);
    };
    for (int frames = 0; frames < host.targetFrameRate; ++frames) frame();
    EXPECT_EQ(frame(), 30);
    EXPECT_LT(renderer.RedrawnShare(), RestingPace::MOST_REDRAWN_SHARE);
    EXPECT_EQ(frame({{InputEvent::Kind::Press, {20, 560}}}), 60);
}
