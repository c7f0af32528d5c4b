#pragma once

#include <string>

#include "engine/core/run_state.h"

namespace UICache {

// Where the player is, for the events of a rewarded video. Screens assign to it.
inline std::string& CurrentScreen() {
    struct Screen {
        std::string name = "Battle";
    };
    return RunState<Screen>().name;
}

}  // namespace UICache
