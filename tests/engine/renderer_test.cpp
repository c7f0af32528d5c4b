/*
 * Each test draws small scenes into an offscreen window and judges the pixels read back, mostly by
 * turning chosen points into letters for colours and comparing strings. The earlier tests go
 * through the fixture's helpers, which paint into its own window and keep the result in `frame`
 * for the probes. Those on partial redrawing draw and present frame after frame and compare the
 * result with a second window that redraws everything, or check how large a share was redrawn. The
 * last ones look at settings, log lines and a failing file write. Draw calls are counted as well,
 * to show when batching or skipping takes place.
 */
#include <gmock/gmock.h>

#include <functional>

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/platform/worker.h"
#include "engine/render/bitmap.h"

namespace {

// One unit of the view is one pixel of the frame, so sizes in the tests can be read directly as
// pixel counts.
constexpr int SIDE = 100;
constexpr Rect WHOLE{{0, 0}, {SIDE, SIDE}};
constexpr Color RED{1, 0, 0}, BLUE{0, 0, 1}, BLACK{0, 0, 0};

// GoogleTest builds a new fixture for each test, so window, renderer and frame start anew.
// `EndRun` runs in the destructor's body, before the members are destroyed, so the window still
// exists at that point.
class RendererTest : public testing::Test {
protected:
    // The members are initialised before this body runs, so the window and its renderer already
    // exist when the sprites are loaded.
    RendererTest() { Sprites::Load(TEST_ART); }
    ~RendererTest() override { EndRun(); }

    void Draw(const std::function<void()>& paint, Color background = BLACK) {
        renderer.BeginFrame(background);
        // The view's y axis points up while rows of pixels count down: a point (x, y) lands at (x,
        // 100 - y). Rectangles in the tests are therefore given from their bottom left corner.
        renderer.SetView({{1, 0}, {0, -1}, {0, SIDE}});
        paint();
        renderer.EndFrame();
        // The pixels are kept in the fixture, so `Colors` and `Count` speak of the latest drawing
        // until the next one replaces it.
        frame = renderer.ReadPixels();
    }

    // Draws a frame into `into` and shows it, and gives what it drew.
    static Bitmap DrawAndShow(Renderer& into, const std::function<void(Renderer&)>& paint) {
        into.BeginFrame(BLACK);
        into.SetView({{1, 0}, {0, -1}, {0, SIDE}});
        paint(into);
        into.EndFrame();
        // The pixels are read before the frame is presented, since a back buffer need not keep its
        // contents once it has been shown.
        Bitmap drawn = into.ReadPixels();
        into.Present();
        return drawn;
    }

    // The placement comes last here, unlike in the renderer's own call, so that tests can leave it
    // out.
    void DrawSprite(std::string_view name, const Rect& rect, const SpriteStyle& style = {}, const Affine& at = {}) {
        renderer.DrawSprite(Sprites::Find(name), rect, at, style);
    }

    void DrawText(std::string_view text, const TextStyle& style, Vec2 at = WHOLE.Center()) {
        renderer.DrawText(LayOutText(text, style, {0, 0}), style, {.origin = at}, Palette::WHITE);
    }

    // The differences of the three channels are summed and must stay below 16, so slight rounding
    // is forgiven: (250, 4, 4) is off by 13 and still counts as red. An even mix of red and white
    // matches nothing and gives a question mark, which one test uses to measure blur.
    static char Initial(Pixel pixel) {
        const std::pair<Pixel, char> known[] = {
            {{255, 0, 0}, 'R'}, {{0, 0, 255}, 'B'}, {{255, 255, 255}, 'W'}, {{}, '.'}};
        for (const auto& [color, initial] : known) {
            if (std::abs(color.r - pixel.r) + std::abs(color.g - pixel.g) + std::abs(color.b - pixel.b) < 16)
                return initial;
        }
        return '?';
    }

    // The initials of the colours at points of the view; a dot is black.
    std::string Colors(std::initializer_list<glm::ivec2> points) const {
        std::string initials;
        // Row 0 of the bitmap is the top, so the view's y is turned over: the point (0, 99) reads
        // row 0. Coordinates must lie between 0 and 99.
        for (const glm::ivec2 point : points) initials += Initial(frame.At(point.x, SIDE - 1 - point.y));
        return initials;
    }

    long Count(char initial) const { return std::ranges::count(frame.pixels, initial, Initial); }

    // `renderer` is initialised from `window`, so this order of declaration matters. The reference
    // stays bound to the renderer it was given at the start, which is why a test that makes the
    // window replace its renderer uses a window of its own.
    std::unique_ptr<Window> window = Window::Offscreen(WHOLE.Size());
    Renderer& renderer = window->GetRenderer();
    Bitmap frame;
};

// The sprite is red in its top left quarter and white elsewhere, which makes any flip or turn
// visible.
TEST_F(RendererTest, DrawsUprightThenTurnsAndTints) {
    Draw([&] { DrawSprite("corner", WHOLE); });
    EXPECT_EQ(Colors({{0, 99}, {99, 99}, {99, 0}, {0, 0}}), "RWWW");

    // A sprite 40 wide, doubled and centred on (50, 50), spans 10 to 90. The quarter turn runs
    // anticlockwise and takes the red part to the bottom left, where the blue tint multiplies it
    // to black. So the first dot is the tinted red quarter, and the last, at x = 95, is bare
    // background.
    const Affine turned = Affine::From(WHOLE.Center(), 90, Vec2(2));
    Draw([&] { DrawSprite("corner", Rect::Around({0, 0}, {40, 40}), {.color = BLUE}, turned); });
    EXPECT_EQ(Colors({{12, 87}, {87, 87}, {87, 12}, {12, 12}, {95, 50}}), "BBB..");
}

// The sprite has a red border about 10 wide round a blue middle. At 100 by 60 the border must keep
// that width on all sides, so the probes sit just either side of 10, 90 and 50.
TEST_F(RendererTest, SlicesKeepTheirBordersUntilTheyNoLongerFit) {
    Draw([&] { DrawSprite("framed", {{0, 0}, {100, 60}}); });
    EXPECT_EQ(Colors({{8, 30}, {11, 30}, {88, 30}, {91, 30}}), "RBBR");
    EXPECT_EQ(Colors({{50, 8}, {50, 11}, {50, 48}, {50, 51}, {50, 60}}), "RBBR.");

    // Two borders of 10 do not fit into a width of 10, so they shrink and leave no blue between
    // them. The count of black pixels proves that exactly ten columns are painted.
    Draw([&] { DrawSprite("framed", {{0, 0}, {10, 100}}); });
    EXPECT_EQ(Colors({{0, 50}, {9, 50}, {10, 50}}), "RR.");
    EXPECT_EQ(Count('.'), 90 * SIDE);
}

TEST_F(RendererTest, TilesRepeatWithoutSeamsAndStopAtTheEdge) {
    // The tile repeats every 30 units: x = 7, 37 and 69 fall into the red left half of the first,
    // second and third tile. The third is cut off at 70, not squeezed to fit.
    Draw([&] { DrawSprite("corner", {{0, 0}, {70, 100}}, {.tiled = true}); });
    EXPECT_EQ(Colors({{7, 22}, {22, 22}, {37, 52}, {52, 52}, {69, 82}, {70, 82}}), "RWRWR.");
    // Row 7 lies in the white lower half of the first row of tiles, so a column of another colour
    // would betray a seam.
    for (int x = 0; x < 70; ++x) EXPECT_EQ(Colors({{x, 7}}), "W") << x;

    // The shift puts the joints between tiles at fractions of a pixel. Red and white both have a
    // full red channel, so a pixel with less of it has let the black background through. The far
    // edge lies at 99.6, still beyond the last pixel's centre at 99.5.
    Draw([&] { DrawSprite("corner", WHOLE, {.tiled = true}, {.origin = {-0.4f, -0.4f}}); });
    EXPECT_GE(std::ranges::min(frame.pixels, {}, &Pixel::r).r, 250);
}

// Horizontal fills grow from the left, vertical ones from the bottom, and radial ones clockwise
// from the top. A horizontal 0.3 leaves 70 columns black, which is 7000 pixels, and the picture is
// cut, not squeezed: the top left probe stays red.
TEST_F(RendererTest, FillsShowTheirShareFromTheRightSide) {
    // The probes go clockwise from the top right.
    const std::tuple<FillMode, float, std::string_view> cases[] = {
        {FillMode::Horizontal, 0.3f, "..WR"}, {FillMode::Vertical, 0.3f, ".WW."}, {FillMode::Radial, 0, "...."},
        {FillMode::Radial, 0.25f, "W..."},    {FillMode::Radial, 0.5f, "WW.."},   {FillMode::Radial, 0.75f, "WWW."},
        {FillMode::Radial, 1, "WWWR"},        {FillMode::Horizontal, 0, "...."}};
    for (const auto& [mode, amount, colors] : cases) {
        Draw([&] { DrawSprite("corner", WHOLE, {.fill = mode, .fillAmount = amount}); });
        EXPECT_EQ(Colors({{80, 80}, {80, 20}, {20, 20}, {20, 80}}), colors) << amount;
        EXPECT_NEAR(Count('.'), (1 - amount) * SIDE * SIDE, 1) << amount;
    }
}

// The two clips meet in the square from 40 to 80. The sprite's colours must still change at x =
// 50: had it been squashed into the clip, they would change at 60 and the probe at 53 would be
// red.
TEST_F(RendererTest, ClipsNestAndCutWithoutSquashing) {
    Draw([&] {
        renderer.PushClip({{20, 20}, {80, 80}});
        renderer.PushClip({{40, 40}, {100, 100}});
        DrawSprite("corner", WHOLE);
        renderer.PopClip();
        // With the inner clip gone, the outer one still cuts this rectangle to 10 by 10. The one
        // drawn after the last pop is whole and also 10 by 10, which makes the 200 blue pixels.
        renderer.DrawRect({{0, 0}, {30, 30}}, {}, BLUE);
        renderer.PopClip();
        renderer.DrawRect({{90, 0}, {100, 10}}, {}, BLUE);
    });
    EXPECT_EQ(Colors({{39, 60}, {40, 60}, {47, 60}, {53, 60}, {79, 60}, {80, 60}}), ".RRWW.");
    EXPECT_EQ(Count('B'), 200);
    EXPECT_EQ(Count('.'), SIDE * SIDE - 40 * 40 - 200);
}

TEST_F(RendererTest, EdgesHaveNoFringeAndSmallCopiesDoNotAlias) {
    const Affine askew = Affine::From({30.3f, 10.7f}, 20, Vec2(1.7f));
    // A white disc on white must vanish altogether. Dark colour bleeding in at its slanted, scaled
    // edge would push pixels out of the white range.
    Draw([&] { DrawSprite("disc", {{0, 0}, {40, 40}}, {}, askew); }, Palette::WHITE);
    EXPECT_EQ(Count('W'), SIDE * SIDE);

    Draw([&] { DrawSprite("stripes", {{0, 0}, {23, 90}}); });
    // Stripes shrunk this far must average to a middle grey, from 104 to 152. Picking single
    // texels would give values near the extremes. The outermost columns are left out, as they may
    // mix with the background.
    for (int x = 1; x < 22; ++x) EXPECT_NEAR(frame.At(x, 50).r, 128, 24) << x;
}

TEST_F(RendererTest, OutlinesSurroundLettersAndNeverCoverTheirNeighbours) {
    Draw([&] { DrawText("HH", {.outline = 0}); });
    const long bare = Count('W');
    EXPECT_GT(bare, 400);

    Draw([&] { DrawText("HH", {.outline = 0.25f, .outlineColor = RED}); });
    // The white area may change by a twentieth at most. If the second letter's outline were
    // painted over the first letter's face, more white would be lost. The probe at the centre
    // falls between the two letters, where the outlines fill the gap.
    EXPECT_NEAR(Count('W'), bare, bare / 20);
    EXPECT_GT(Count('R'), bare);
    EXPECT_EQ(Colors({{50, 50}, {50, 70}, {50, 30}, {50, 85}, {50, 15}}), "RRR..");
}

// Each of the 70 rounds changes the clip and mixes two sprites, a plain rectangle, text and an
// icon within the text. A single draw call means that none of these changes breaks the batch.
TEST_F(RendererTest, SpritesLabelsAndClipsShareOneDrawCall) {
    const TextStyle style{.fontSize = 16, .icons = {Sprites::Find("flags/fr")}};
    Draw([&] {
        for (int i = 0; i < 70; ++i) {
            const Vec2 at(15 + i, 50);
            renderer.PushClip(Rect::Around(at, {30, 30}));
            DrawSprite(i % 2 ? "disc" : "framed", Rect::Around(at, {40, 40}));
            renderer.DrawRect(Rect::Around(at, {20, 4}), {}, BLUE);
            DrawText(std::to_string(i) + "<sprite index=0>", style, at);
            renderer.PopClip();
        }
    });
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, AnOverflowingAtlasStillDrawsAndThenStartsAfresh) {
    const auto paint = [&] {
        DrawSprite("framed", {{0, 0}, {50, 50}});
        DrawSprite("corner", {{50, 50}, {100, 100}});
    };
    Draw([&] { DrawSprite("framed", {{0, 0}, {50, 50}}); });
    Draw([&] {
        // These are the 94 printable ASCII characters after the space, at a size meant to overfill
        // the atlas within one frame. The scene is painted after them, so its sprites have to be
        // drawn properly once the atlas has run out.
        for (char letter = '!'; letter <= '~'; ++letter) DrawText({&letter, 1}, {.fontSize = 400, .outline = 0.01f});
        paint();
    });
    EXPECT_EQ(Colors({{25, 25}, {60, 90}}), "BR");
    // More than one call shows that the atlas really overflowed. Without this the rest of the test
    // would prove nothing, hence the assertion that stops it.
    ASSERT_GT(renderer.DrawCalls(), 1);

    Draw(paint);
    EXPECT_EQ(Colors({{25, 25}, {60, 90}}), "BR");
    EXPECT_EQ(renderer.DrawCalls(), 1);
}

TEST_F(RendererTest, ADraftStandsInForALargePictureUntilThatIsReady) {
    renderer.AllowDrafts();
    const auto blurredPixels = [&] {
        // The sprite is far larger than the window, so only its middle shows, with the borders
        // between red and white crossing at the centre. The blur there yields mixed colours,
        // counted as question marks, while the four probes must be right even in the draft.
        Draw([&] { DrawSprite("corner", Rect::Around(WHOLE.Center(), {900, 900})); });
        EXPECT_EQ(Colors({{40, 60}, {60, 60}, {60, 40}, {40, 40}}), "RWWW");
        return Count('?');
    };
    const long atFirst = blurredPixels();
    Worker::SettleAll();
    // This also fails if there was no blur to begin with, since zero is not less than zero.
    EXPECT_LT(blurredPixels(), atFirst / 2);
}

// Every way of keeping the picture; several textures in turn stand for a window that flips between its buffers.
struct RedrawPath {
    Redraw way;
    int textures;
    std::string_view name;
};
// The name serves only to tell the cases apart in failure messages.
constexpr RedrawPath REDRAW_PATHS[] = {{Redraw::Whole, 1, "whole"},
                                       {Redraw::Age, 1, "the window's buffer"},
                                       {Redraw::Texture, 1, "a texture"},
                                       {Redraw::Texture, 2, "two buffers"},
                                       {Redraw::Texture, 3, "three buffers"}};

// A frame much like the last is drawn only where the two differ, and where the picture is kept in a buffer shown a few
// frames ago, also where the frames since then differed.
TEST_F(RendererTest, AFrameRedrawnInPartsEqualsTheSameFrameDrawnWhole) {
    struct Look {
        Vec2 mover;
        Color tint;
        std::string text;
        bool hasBadge;
    };
    // The order runs from back to front, so a redrawn part has to bring back what lies under and
    // over the mover, not the mover alone.
    const auto paint = [&](Renderer& into, const Look& look) {
        into.DrawRect(WHOLE, {}, Palette::PANEL);
        // Its edges lie on the middles of pixels, where a rule picks one side.
        into.DrawRect({{5.5f, 45.5f}, {94.5f, 50.5f}}, {}, RED);
        into.DrawSprite(Sprites::Find("framed"), {{10, 10}, {90, 40}}, {}, {});
        into.DrawSprite(Sprites::Find("disc"), Rect::Around(look.mover, {12, 12}), {}, {.color = look.tint});
        into.DrawText(LayOutText(look.text, {.fontSize = 12}, {0, 0}), {.fontSize = 12}, {.origin = {50, 70}},
                      Palette::WHITE);
        if (look.hasBadge) into.DrawSprite(Sprites::Find("corner"), {{80, 80}, {95, 95}}, {}, {});
        // Half clear, over the mover's way.
        into.DrawSprite(Sprites::Find("disc"), {{60, 20}, {75, 35}}, {}, {.color = Palette::WHITE.WithAlpha(0.5f)});
    };
    // The order matters: each look is judged against the one before it. The sixth equals the
    // fifth, so that step has no change of its own and tests showing the window again.
    const std::pair<Look, std::string_view> steps[] = {
        {{{20.3f, 25.4f}, Palette::WHITE, "12", true}, "moves by a fraction of a pixel"},
        {{{66, 28}, Palette::WHITE, "12", true}, "moves under a cover"},
        {{{66, 28}, BLUE, "12", true}, "changes its colour"},
        {{{66, 28}, BLUE, "128", true}, "a label grows"},
        {{{66, 28}, BLUE, "128", false}, "a badge goes"},
        {{{66, 28}, BLUE, "128", false}, "the window shows it again"},
        {{{40, 60}, BLUE, "128", false}, "moves away"},
        {{{40, 60}, BLUE, "12", true}, "the label and the badge come back"},
    };
    const std::unique_ptr<Window> reference = Window::Offscreen(WHOLE.Size());
    reference->GetRenderer().SetRedraw(Redraw::Whole);
    const auto draw = [&](Renderer& into, const Look& look) {
        return DrawAndShow(into, [&](Renderer& painter) { paint(painter, look); });
    };
    for (const auto& [way, textures, path] : REDRAW_PATHS) {
        renderer.SetRedraw(way, textures);
        // The first frame is new everywhere, and the next ones find each buffer new.
        for (int frames = 0; frames < 4; ++frames) draw(renderer, {{20, 22.0f + frames}, Palette::WHITE, "12", true});
        // Redrawing by age depends on the driver telling the age. Where it does not, the full
        // share is expected instead.
        const bool isInParts = way == Redraw::Texture || (way == Redraw::Age && renderer.KnowsBufferAge());
        for (const auto& [look, change] : steps) {
            if (change == "the window shows it again") renderer.ShowAgain();
            const Bitmap inParts = draw(renderer, look);
            if (isInParts) {
                EXPECT_LT(renderer.RedrawnShare(), 0.5f) << change << " on " << path;
            } else {
                EXPECT_EQ(renderer.RedrawnShare(), 1) << change << " on " << path;
            }
            // The bitmaps must match exactly here, with no tolerance for near colours as in
            // `Initial`.
            EXPECT_TRUE(inParts.pixels == draw(reference->GetRenderer(), look).pixels) << change << " on " << path;
        }
        // The last look was drawn just before, so this frame equals it and nothing is drawn, even
        // on the path that otherwise redraws the whole frame.
        draw(renderer, steps[std::size(steps) - 1].first);
        EXPECT_EQ(renderer.DrawCalls(), 0) << path;
        EXPECT_EQ(renderer.RedrawnShare(), 0) << path;
    }
}

// As the letters of a toast that grows: more things change than the fewest changes can be looked for in, all in a
// corner.
TEST_F(RendererTest, ManyChangesInASmallPartAreDrawnOnlyThere) {
    const std::unique_ptr<Window> reference = Window::Offscreen(WHOLE.Size());
    reference->GetRenderer().SetRedraw(Redraw::Whole);
    const auto draw = [&](Renderer& into, int frame) {
        return DrawAndShow(into, [&](Renderer& painter) {
            painter.DrawRect(WHOLE, {}, Palette::PANEL);
            painter.DrawSprite(Sprites::Find("framed"), {{30, 30}, {90, 90}}, {}, {});
            for (int i = 0; i < 150; ++i) {
                // The division is one of integers, so the 150 squares form 10 rows of 15, with
                // centres from (3, 3) to (17, 12). Their sizes cycle through 1, 2 and 3, so every
                // square changes in every frame, yet all stay within about 17 by 12 units, some 2
                // percent of the picture.
                const Vec2 at(3 + i % 15, 3 + i / 15);
                painter.DrawRect(Rect::Around(at, Vec2(1 + frame % 3)), {}, i % 2 ? RED : BLUE);
            }
        });
    };
    for (const auto& [way, textures, path] : REDRAW_PATHS) {
        renderer.SetRedraw(way, textures);
        for (int frame = 0; frame < 4; ++frame) draw(renderer, frame);
        for (int frame = 4; frame < 8; ++frame) {
            EXPECT_TRUE(draw(renderer, frame).pixels == draw(reference->GetRenderer(), frame).pixels) << path;
            const bool isInParts = way == Redraw::Texture || (way == Redraw::Age && renderer.KnowsBufferAge());
            // The comparison works both ways: a small share is required where parts are redrawn
            // and forbidden where the frame is drawn whole.
            EXPECT_EQ(renderer.RedrawnShare() < 0.1f, isInParts) << path << ": " << renderer.RedrawnShare();
        }
    }
}

// After the atlas starts afresh, a polygon like one of the last frame's may show another picture.
TEST_F(RendererTest, AFrameAfterTheAtlasStartsAfreshIsDrawnWhole) {
    for (const auto& [way, textures, path] : REDRAW_PATHS) {
        // Each path gets its own window, so what one has put into the atlas cannot affect the
        // next.
        const std::unique_ptr<Window> own = Window::Offscreen(WHOLE.Size());
        Renderer& fresh = own->GetRenderer();
        fresh.SetRedraw(way, textures);
        const auto draw = [&](bool overflows, std::string_view sprite) {
            frame = DrawAndShow(fresh, [&](Renderer& painter) {
                painter.DrawSprite(Sprites::Find(sprite), {{20, 20}, {80, 80}}, {}, {});
                // Packed after the sprite, and shown only in a corner.
                painter.PushClip({{0, 0}, {2, 2}});
                for (char letter = '!'; overflows && letter <= '~'; ++letter) {
                    const TextStyle style{.fontSize = 400, .outline = 0.01f};
                    painter.DrawText(LayOutText({&letter, 1}, style, {0, 0}), style, {.origin = WHOLE.Center()},
                                     Palette::WHITE);
                }
                painter.PopClip();
            });
        };
        // The first frame sets how much of the atlas a frame needs; the second outgrows it.
        draw(false, "corner");
        draw(true, "corner");
        EXPECT_EQ(Colors({{30, 70}, {70, 30}}), "RW") << path;
        // The rectangle is the same as in the frame before and only the picture differs. If the
        // sprite took the same place in the atlas, comparing polygons alone would find no change
        // and leave the old picture standing.
        draw(true, "flipped");
        EXPECT_EQ(Colors({{30, 70}, {70, 30}}), "WR") << path;
        EXPECT_EQ(fresh.RedrawnShare(), 1) << path;
    }
}

// The way asked for is forced to work around a driver, so a window that was huge and has shrunk, which gets a new
// renderer, keeps it, and all else that the last renderer was told.
TEST_F(RendererTest, ARendererMadeAfreshAfterAHugeWindowIsToldAllThatTheLastOneWas) {
    // The capture begins before the window is made, so that it also holds what is logged from then
    // on by the first renderer.
    const Log::Capture log;
    const std::unique_ptr<Window> own = Window::Offscreen(WHOLE.Size());
    const RendererSettings told{.redraw = Redraw::Texture, .textures = 2, .allowsDrafts = true, .logsWay = true};
    own->GetRenderer().Apply(told);
    const auto drawAt = [&](float side) {
        own->Resize(Vec2(side));
        own->PollEvents();
        // The renderer is fetched anew after each resize, since the resize may have replaced it
        // and a reference kept from before would no longer be valid.
        Renderer& fresh = own->GetRenderer();
        fresh.BeginFrame(BLACK);
        fresh.DrawRect(WHOLE, {}, BLUE);
        fresh.EndFrame();
        fresh.Present();
    };
    drawAt(SIDE);
    own->Resize(Vec2(4096));
    own->PollEvents();
    drawAt(SIDE);
    ASSERT_TRUE(log.Contains("the renderer starts afresh"));
    // The settings show what the new renderer was told, and the way shows what it actually does.
    // The log line must appear twice, once for each of the two renderers.
    EXPECT_EQ(own->GetRenderer().Settings(), told);
    EXPECT_EQ(own->GetRenderer().Way(), Redraw::Texture);
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const std::string& line) {
                                        return line.find("drawn over the last one in a texture") != std::string::npos;
                                    }),
              2);
}

// Where the driver cannot keep the picture as asked, every frame is drawn whole, and the log says so and why.
TEST_F(RendererTest, AWayTheDriverCannotGiveLeavesEachFrameDrawnWholeAndTheLogSaysWhy) {
    struct Case {
        const char* device;
        Redraw asked, way;
        std::string_view told;
    };
    const Case cases[] = {
        {nullptr, Redraw::Age, Redraw::Age, "in the window's buffer, by the age its driver tells"},
        {"software", Redraw::Age, Redraw::Whole,
         "Each frame is drawn whole, since the window's driver does not tell how old its buffers are"},
        {nullptr, Redraw::Copy, Redraw::Whole,
         "Each frame is drawn whole, since the window's driver cannot copy parts of its back buffer"},
        {"software", Redraw::Auto, Redraw::Texture, "drawn over the last one in a texture"},
    };
    for (const auto& [device, asked, way, told] : cases) {
        const Log::Capture log;
        // The variable is set only while the window is created and removed straight after, so a
        // case without a device gets the default driver and not the one of the case before.
        if (device) setenv("SDL_RENDER_DRIVER", device, 1);
        const std::unique_ptr<Window> own = Window::Offscreen(WHOLE.Size());
        unsetenv("SDL_RENDER_DRIVER");
        Renderer& drawn = own->GetRenderer();
        drawn.Apply({.redraw = asked, .logsWay = true});
        for (int frame = 0; frame < 3; ++frame) {
            drawn.BeginFrame(BLACK);
            drawn.DrawRect(WHOLE, {}, BLUE);
            // The red square moves by one unit a frame, so no frame repeats the last. A repeated
            // one would be skipped and report a share of 0, which would spoil the check for whole
            // frames.
            drawn.DrawRect({{10.0f + frame, 10}, {20.0f + frame, 20}}, {}, RED);
            drawn.EndFrame();
            drawn.Present();
        }
        EXPECT_EQ(drawn.Way(), way) << told;
        EXPECT_EQ(drawn.RedrawnShare() == 1, way == Redraw::Whole) << told;
        // One line for three frames shows that the way is logged once and not with every frame.
        // The assertion also guards the access to the first line below.
        ASSERT_EQ(log.Lines().size(), 1) << told;
        EXPECT_THAT(log.Lines()[0], testing::HasSubstr(told));
    }
}

TEST_F(RendererTest, ReportsAScreenshotThatCannotBeWritten) {
    Draw([] {});
    // `TEST_ART` has to be a string literal, as the compiler joins it with the rest of the path.
    // The folder does not exist, so opening the file fails, and that must surface as an exception.
    EXPECT_THROW(renderer.SavePng(TEST_ART "/no_such_folder/frame.png"), std::runtime_error);
}

}  // namespace
