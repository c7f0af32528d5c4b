/*
 * Times a staged battle frame by frame, once by its Frame step alone and once with drawing, and by
 * itself the storing of a changed preference. Both battle benchmarks enter the battle before the
 * timed loop and hand each frame to a FrameTimes. Report comes last, and throws before it sets a
 * counter if the game had a fault or no enemy fell.
 */
#include <benchmark/benchmark.h>

#include <algorithm>

#include "engine/platform/prefs.h"
#include "frame_times.h"
#include "save/session_player.h"
#include "staged_battle.h"

// The number of frames is fixed, so that every run measures the very same battle.

namespace {

void Report(benchmark::State& state, const StagedBattle& battle, const FrameTimes& times) {
    BenchGame::RequireNoFaults();
    BenchGame::Require(battle.EnemiesFallen() > 0, "enemies to fall");
    state.counters["allies_fallen"] = battle.AlliesFallen();
    state.counters["enemies_fallen"] = battle.EnemiesFallen();
    state.counters["p99_ms"] = times.OnTheClock(0.99);
    state.counters["p99_cpu_ms"] = times.OnTheProcessor(0.99);
}

void BattleFrame(benchmark::State& state) {
    StagedBattle battle(static_cast<int>(state.range(0)));
    battle.Enter();
    FrameTimes times;
    for ([[maybe_unused]] auto frame : state) times.Measure([&] { battle.Frame(); });
    Report(state, battle, times);
}

// The whole frame, played and drawn.
void BattleDrawn(benchmark::State& state) {
    StagedBattle battle(static_cast<int>(state.range(0)));
    battle.Enter();
    // The window opens at the first drawing, so drawing once before the loop keeps that cost out
    // of the frame times.
    int mostCalls = battle.game.Show();
    FrameTimes times;
    for ([[maybe_unused]] auto frame : state) {
        times.Measure([&] {
            battle.Frame();
            mostCalls = std::max(mostCalls, battle.game.Show());
        });
    }
    Report(state, battle, times);
    state.counters["draw_calls"] = mostCalls;
    // The 1 is multiplied by the iterations and divided by the real time: 600 frames in 5 s give
    // 120.
    state.counters["fps"] = {1, benchmark::Counter::kIsIterationInvariantRate};
}

// The part of a BattleFrame that goes to storing the player record.
void BoostSaving(benchmark::State& state) {
    const BenchGame game;
    float secondsLeft = 0;
    for ([[maybe_unused]] auto frame : state) {
        // The value differs on each pass, so no two commits in a row store the same one.
        SessionPref::SetTimerGameSpeed(++secondsLeft);
        Prefs::Commit();
    }
}

BENCHMARK(BoostSaving)->Iterations(60 * BenchGame::FPS)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrame)->Arg(70)->Arg(280)->Iterations(60 * BenchGame::FPS)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleDrawn)
    ->Arg(70)
    ->Iterations(10 * BenchGame::FPS)
    ->UseRealTime()
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
