#pragma once

#include <string>

class Driver;
class Object;

// Plays a battle by taps, as a sensible player who watches no videos would.
class AutoPlayer {
public:
    explicit AutoPlayer(Driver& driver) : driver(driver) {}

    // For that much real time, or until a result popup opens. Gives whether one is open.
    bool Play(float seconds);

    // Real seconds between two looks at the battle. There is at most one tap to a look.
    float reaction = 0.2f;
    bool usesSpeedBoost = true;
    // Beyond what the tutorial asks for.
    bool buys = true;

private:
    void Act();
    void Answer(const Object& popup);
    bool TryTap(const std::string& target);

    Driver& driver;
};
