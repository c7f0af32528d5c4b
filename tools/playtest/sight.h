#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/pointer.h"

// What a player sees on the canvases, from the back to the front. Rectangles are in canvas space.
struct Sight {
    struct Text {
        const Label* label;
        Rect rect;
    };
    struct Tappable {
        Control* control;
        Rect rect;
        bool enabled;
    };

    static Sight Now();
    // The labels that the camera shows beneath the canvases, such as a unit's health.
    static std::vector<Text> BattlefieldTexts();

    std::vector<Text> texts;
    std::vector<Tappable> controls;
};

// A target is names that occur in that order in an object's path, as in "PausePopup/cheatBtn". It means the first
// match, or with "#N" the N-th from 0. These find active objects, also those scrolled out of view.
Control* FindControl(std::string_view target);
Label* FindLabel(std::string_view target);

// The control that a spotlight is on, if any.
Object* Spotlighted();

// Whether a finger on its centre would touch it.
bool IsReachable(const Control& control);
// Scrolls the lists around it if that makes it reachable.
bool BringWithinReach(const Control& control);
