/*
 * Runs one harness for a number of rounds, prints each failure and the tally, and returns a
 * failing exit code if any round failed. Each round gets its own number and its own random
 * numbers.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>

#include "engine/core/run_state.h"
#include "soak/process.h"
#include "soak/rounds.h"

namespace {

const std::map<std::string, void (*)(Round&)> HARNESSES = {{"kills", KillRound},    {"disks", DiskRound},
                                                           {"saves", SaveRound},    {"data", DataRound},
                                                           {"monkey", MonkeyRound}, {"threads", ThreadRound}};

// The round is a copy, so what a harness draws from it does not reach the loop in main. An
// exception ends just this round, and the printed arguments pick out that round alone.
bool Passes(const std::string& harness, Round round) {
    try {
        HARNESSES.at(harness)(round);
        return true;
    } catch (const std::exception& error) {
        fmt::print("FAILED soak {} 1 --first {}: {}\n", harness, round.number, error.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string harness;
    int count = 0;
    Round round{.actions = 2000, .maxLossMs = 250};
    CLI::App commandLine("Tries to break Crownmarch or lose its save, round after round.", "soak");
    commandLine.add_option("harness", harness)->required()->check(CLI::IsMember(HARNESSES));
    commandLine.add_option("rounds", count)->required()->check(CLI::PositiveNumber);
    commandLine.add_option("--first", round.number, "The number of the first round")->check(CLI::NonNegativeNumber);
    commandLine.add_option("--actions", round.actions, "Of the monkey in a round")->capture_default_str();
    commandLine.add_option("--max-loss", round.maxLossMs, "Milliseconds that a kill may lose")->capture_default_str();
    CLI11_PARSE(commandLine, argc, argv);

    // Loaded once, before the rounds fork children that inherit it. The data harness loads in its
    // children instead, from the damaged copy.
    if (harness != "data") App::LoadData({});
    int failures = 0;
    // The end is fixed before the number moves: --first 5 with 3 rounds runs 5, 6 and 7.
    for (const int end = round.number + count; round.number < end; ++round.number) {
        // Seeded from the number alone, so a round draws the same whichever rounds came before it.
        round.random = RandomGenerator(RandomGenerator(round.number).Bits());
        failures += !Passes(harness, round);
    }
    EndRun();

    for (const auto& [thing, times] : Tally::Counts()) fmt::print("{:8} {}\n", times, thing);
    fmt::print("{}: {} of {} rounds failed\n", harness, failures, count);
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
