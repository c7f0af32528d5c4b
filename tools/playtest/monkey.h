#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/random.h"

class Control;
class Driver;

// Plays at random, and throws PlaytestError when game code has thrown or the game is at a dead end.
class Monkey {
public:
    static constexpr float DEAD_END_SECONDS = 60;

    // Its choices follow from the driver's seed and the frame, and leave the game's own random numbers alone.
    explicit Monkey(Driver& driver);

    // That many taps, double taps, drags and waits. It stops with the game moving, which shows that it could.
    void Play(int actions);
    // Until the goal holds, taps the first of the signposts that is within reach, or else the least tried control.
    void FindWay(std::string_view what, const std::function<bool()>& goal,
                 std::span<const std::string_view> signposts = {});

private:
    using TapCounts = std::map<std::string, int>;

    void Act();
    void GetMoving();
    void TapTwiceInOneFrame(Vec2 first, Vec2 second);
    // On a control within reach if there is one, and the likelier the less often it was tapped.
    Vec2 Aim(TapCounts& counts, float whim);
    Vec2 Aim();
    Vec2 Anywhere();
    void CheckForExceptions() const;

    Driver& driver;
    RandomGenerator random;
    int earlierExceptions;
    TapCounts taps;
};
