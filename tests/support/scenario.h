#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "playtest/driver.h"

// For tests that play the shipped game through real taps. It fails the test if game code threw.
class Scenario : public ::testing::Test {
protected:
    // Starts the game as a player who is past the tutorial, has every feature and nothing waiting to be pointed at
    // or rated, and runs to the battle tab. `prepare` then changes that save through SessionPref, before the start.
    void StartAtHome(const Action& prepare = {});
    // Starts on whatever `options` says, by default an empty save, and stops at the loading screen.
    void Launch();
    // Quits, starts again on the same save after that much time, and runs to the home screen.
    void RestartAtHome(std::int64_t secondsLater = 0);
    void AwaitHome();

    void TearDown() override;

    // Change these before starting.
    DriverOptions options;
    int gems = 0;
    int crowns = 0;
    std::optional<Driver> game;
};
