/*
 * Weighs the game's memory in a process of its own. BattleMemory starts this program again with
 * the flag, the new process plays its battles in WeighBattles and prints two figures, and the
 * benchmark reads them from its output.
 */
#include "memory_bench.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <unistd.h>

#include <fstream>

#include "program.h"
#include "staged_battle.h"

namespace {

constexpr int BATTLES = 50;

double ResidentMegabytes() {
    double allPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

double WeighOne(StagedBattle& battle) {
    battle.Enter();
    for (int frame = 0; frame < 5 * BenchGame::FPS; ++frame) battle.Frame();
    // Read before Leave, while the battle is still there to be weighed.
    const double megabytes = ResidentMegabytes();
    battle.Leave();
    return megabytes;
}

void BattleMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto round : state) {
        Program fresh({"bench", std::string(WEIGH_BATTLES_FLAG)});
        state.counters["first_MB"] = std::stod(fresh.Await("first:"));
        // Await reads on from where the last call stopped, so the figures must be asked for in the
        // order they are printed.
        state.counters["after_50_MB"] = std::stod(fresh.Await("last:"));
    }
}

BENCHMARK(BattleMemory)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

void WeighBattles() {
    StagedBattle battle(70);
    const double first = WeighOne(battle);
    double last = 0;
    for (int played = 1; played <= BATTLES; ++played) last = WeighOne(battle);
    BenchGame::RequireNoFaults();
    fmt::print("first: {}\nlast: {}\n", first, last);
}
