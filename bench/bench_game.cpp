#include "bench_game.h"

#include "engine/audio/audio.h"
#include "engine/core/run_state.h"
#include "engine/platform/window.h"
#include "engine/render/bitmap.h"
#include "engine/render/renderer.h"
#include "engine/scene/faults.h"
#include "playtest/settled_player.h"
#include "services/analytics/analytics_service.h"

BenchGame::BenchGame(const Action& changeSave)
    : Driver({.size = {540, 960}, .fps = FPS, .prepare = [&] { SettledPlayer::WriteSave(changeSave); }}) {
    // The driver keeps every sound and event until it is asked for them, which the game does not.
    Audio::Record(false);
    RunState<AnalyticsService>().Record(false);
}

int BenchGame::Show() {
    Renderer& renderer = Draw().GetRenderer();
    renderer.AllowDrafts();
    renderer.ReadPixels();
    renderer.Present();
    return renderer.DrawCalls();
}

void BenchGame::Require(bool condition, std::string_view what) {
    if (!condition) throw PlaytestError("expected " + std::string(what));
}

void BenchGame::RequireNoFaults() { Require(Faults::Count() == 0, "no exception from the game"); }
