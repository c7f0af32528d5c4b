#pragma once

#include <functional>
#include <limits>

#include "balance/home_player.h"
#include "balance/run_report.h"
#include "playtest/driver.h"

// A player's way from a fresh save through the chapters: fight, spend at home, and fight again.
struct Campaign {
    static constexpr int RUNS_A_DAY = 5;

    // Gives whether the chapters were cleared within the runs. Throws PlaytestError when the game is stuck or faults.
    bool Play(const DriverOptions& options) const;

    int chapters = std::numeric_limits<int>::max();
    int runs = 250;
    bool buysInBattle = true;
    // At home, and in the choice of dungeon: the naive player always goes to the first.
    Strategy strategy = Strategy::Sensible;
    // If it is named, the save that each run begins with is kept in a numbered folder below it.
    std::string snapshots;
    // Hears of every run and every visit to a dungeon.
    std::function<void(const RunReport&)> report;
};
