#pragma once

#include <string>

#include "engine/platform/prefs_event.h"

// What the player reads of an event of the save.
struct SaveNotice {
    std::string text;
    // Told in the colour of trouble: progress is or may be lost.
    bool isTrouble = true;
};

SaveNotice WordSaveEvent(const PrefsEvent& event);
