#pragma once

#include "engine/core/action.h"

// One process can run the game several times over (tests and tools restart it), so nothing may carry over in plain
// statics. Game-wide state lives here instead, and goes when the run ends.

// Runs the action when the run ends, newest first.
void AtEndOfRun(Action action);
void EndRun();

// The run's one T, made on first use. Main thread only.
template <class T>
T& RunState() {
    static T* state = nullptr;
    if (!state) {
        state = new T();
        AtEndOfRun([] {
            delete state;
            state = nullptr;
        });
    }
    return *state;
}
