#pragma once

#include <array>
#include <limits>
#include <vector>

// How large the tables are, so that a loaded record never points outside them. Whoever loads the tables fills in
// RunState<SaveLimits>() before the save is read.
struct SaveLimits {
    int chapterCount = std::numeric_limits<int>::max();
    // By workshop group.
    std::array<int, 3> workshopTierCounts{3, 3, 3};
    // By dungeon.
    std::vector<int> dungeonWaveCounts;
};
