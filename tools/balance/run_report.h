#pragma once

#include <optional>
#include <string>

// How one battle went. Chapters, levels and dungeons count from 0.
struct RunReport {
    std::string ToJson(bool withDetails) const;

    // From 1. A dungeon has the number of the run that it comes before.
    int run = 0;
    int chapter = 0;
    std::optional<int> dungeon;
    // The level or wave that it began with, and the last that was fought.
    int firstLevel = 0;
    int level = 0;
    bool won = false;
    double gameSeconds = 0;
    // From the tap on Play to the tap on the result's way home, at the speeds the battle was played at.
    double realSeconds = 0;
    double longestLevelSeconds = 0;
    float crowns = 0;

    int kinds = 0;
    int largestArmy = 0;
    float mostMoney = 0;
};
