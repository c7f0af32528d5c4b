#pragma once

#include "playtest/driver.h"

// The shipped game in a 540x960 window that opens only when something is drawn, on a late-game save: every
// chapter open, every card owned and the whole workshop raised.
class BenchGame : public Driver {
public:
    static constexpr int FPS = 60;

    // Stops at the loading screen.
    BenchGame();

    // Draws the frame and waits for its pixels, as a display would. Returns the draw calls.
    int Show();
    // A figure means nothing if the game did not do its work. These throw.
    static void Require(bool condition, std::string_view what);
    static void RequireNoFaults();
};
