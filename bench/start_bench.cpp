#include <benchmark/benchmark.h>

#include <cstdlib>

#include "engine/platform/temp_folder.h"
#include "program.h"

namespace {

// The real program on an empty save folder, in a real window if there is a display.
void StartToFirstFrame(benchmark::State& state) {
    const bool hasDisplay = std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
    if (!hasDisplay) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    for ([[maybe_unused]] auto start : state) {
        {
            const TempFolder save;
            Program game({"crownmarch", "--save-dir", save.Path()});
            game.Await("The first frame is shown");
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetLabel(hasDisplay ? "in a window" : "offscreen");
}

BENCHMARK(StartToFirstFrame)->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
