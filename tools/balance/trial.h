#pragma once

#include <optional>

#include "balance/run_report.h"
#include "framework/enums.h"
#include "playtest/driver.h"

// One battle on a copy of a save, with nothing done at home, so that trials can be compared.
struct Trial {
    // The save in the options' folder is left as it is.
    RunReport Play(DriverOptions options) const;

    bool buysInBattle = true;
    // The only kind that can be unlocked. A starting kind means none.
    std::optional<AllyType> offer;
    // In place of the newest chapter. The ticket is given.
    std::optional<int> dungeon;
    int wave = 0;
};
