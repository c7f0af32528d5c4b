#pragma once

#include <functional>
#include <string>
#include <vector>

class Driver;
class Object;

// A new player who taps nothing but what is spotlighted, and the result popup's way home.
struct TutorialPlayer {
    // From anywhere in an unfinished tutorial to just after its last tap. Gives the names of the controls tapped.
    // Throws PlaytestError when for too long there is nothing to tap.
    std::vector<std::string> Play(Driver& driver) const;

    // Real seconds from seeing a control to tapping it. With none, the first taps fall while things still move.
    float reaction = 0.5f;
    // How often in a row each is tapped.
    int taps = 1;
    std::function<void(const Object& control)> beforeTap;
};
