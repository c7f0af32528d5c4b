#include <benchmark/benchmark.h>

#include <ctime>
#include <random>
#include <vector>

#include "engine/platform/window.h"
#include "engine/render/areas.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"

// A frame where many small things move apart from each other, as when a crowd of badges or sparks stirs on a screen
// that is otherwise at rest: how long finding the areas to draw again takes, and the whole frame around it.

namespace {

constexpr glm::ivec2 WINDOW{540, 960};
constexpr int SIDE = 12;

std::vector<glm::ivec2> ScatteredPlaces(int count) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> x(0, WINDOW.x - SIDE), y(0, WINDOW.y - SIDE);
    std::vector<glm::ivec2> places;
    for (int i = 0; i < count; ++i) places.emplace_back(x(random), y(random));
    return places;
}

// Each thing moved leaves one area and enters another: the argument counts the areas.
void GatherScatteredAreas(benchmark::State& state) {
    std::vector<PixelRect> areas;
    for (const glm::ivec2 place : ScatteredPlaces(static_cast<int>(state.range(0)) / 2)) {
        areas.push_back({place.x, place.y, SIDE, SIDE});
        areas.push_back({place.x + 2, place.y + 1, SIDE, SIDE});
    }
    std::size_t gathered = 0;
    for ([[maybe_unused]] auto round : state) {
        gathered = GatherAreas(areas, {0, 0, WINDOW.x, WINDOW.y}).size();
        benchmark::DoNotOptimize(gathered);
    }
    state.counters["areas"] = static_cast<double>(gathered);
}

// The argument counts the things that move, each of which is two changes.
void ScatteredChangesDrawn(benchmark::State& state) {
    const std::unique_ptr<Window> window = Window::Offscreen(WINDOW);
    Renderer& renderer = window->GetRenderer();
    renderer.SetRedraw(Redraw::Texture);
    const std::vector<glm::ivec2> places = ScatteredPlaces(static_cast<int>(state.range(0)));
    int frame = 0;
    double redrawn = 0;
    for ([[maybe_unused]] auto round : state) {
        renderer.BeginFrame({0, 0, 0});
        renderer.DrawRect({{0, 0}, Vec2(WINDOW)}, {}, Palette::PANEL);
        for (const glm::ivec2 place : places) {
            const Vec2 at = Vec2(place) + Vec2(frame % 2);
            renderer.DrawRect({at, at + Vec2(SIDE)}, {}, Palette::WHITE);
        }
        renderer.EndFrame();
        renderer.Present();
        redrawn += renderer.RedrawnShare();
        ++frame;
    }
    state.counters["redrawn"] = redrawn / frame;
}

double ProcessorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// A toast that grows in over a screen at rest: its many letters change on every frame, in 4% of the window. Each frame
// is read back, as a window shows it, or the graphics driver would drop a frame drawn whole that nobody sees.
// `processor_ms` is the processor time of all threads in a frame, the driver's included.
void GrowingToastDrawn(benchmark::State& state) {
    constexpr Rect TOAST{{160, 420}, {380, 510}};
    constexpr int LETTERS = 160;
    const std::unique_ptr<Window> window = Window::Offscreen(WINDOW);
    Renderer& renderer = window->GetRenderer();
    renderer.SetRedraw(Redraw::Texture);
    int frame = 0;
    double redrawn = 0;
    const double processorAtStart = ProcessorSeconds();
    for ([[maybe_unused]] auto round : state) {
        renderer.BeginFrame({0, 0, 0});
        renderer.DrawRect({{0, 0}, Vec2(WINDOW)}, {}, Palette::PANEL);
        for (const glm::ivec2 place : ScatteredPlaces(24)) {
            renderer.DrawRect({Vec2(place), Vec2(place) + Vec2(SIDE)}, {}, Palette::WHITE);
        }
        const float scale = 0.8f + 0.2f * static_cast<float>(frame % 10) / 10;
        const Affine grown = Affine::From(TOAST.Center(), 0, Vec2(scale));
        renderer.DrawRect(Rect::Around({0, 0}, TOAST.Size()), grown, Palette::PANEL.WithAlpha(0.9f));
        for (int i = 0; i < LETTERS; ++i) {
            const Vec2 at(-100 + (i % 40) * 5, -30 + (i / 40) * 16);
            renderer.DrawRect({at, at + Vec2(4, 10)}, grown, Palette::WHITE);
        }
        renderer.EndFrame();
        benchmark::DoNotOptimize(renderer.ReadPixels());
        renderer.Present();
        redrawn += renderer.RedrawnShare();
        ++frame;
    }
    state.counters["processor_ms"] = (ProcessorSeconds() - processorAtStart) * 1000 / frame;
    state.counters["redrawn"] = redrawn / frame;
}

}  // namespace

BENCHMARK(GrowingToastDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(GatherScatteredAreas)->Arg(24)->Arg(96)->Arg(192)->Unit(benchmark::kMicrosecond);
BENCHMARK(ScatteredChangesDrawn)->Arg(12)->Arg(48)->Unit(benchmark::kMillisecond);
