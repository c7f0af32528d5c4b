/*
 * Keeps the actions that end a run and runs them newest first.
 */
#include "engine/core/run_state.h"

#include <vector>

namespace {
constinit std::vector<Action> endings;
}

void AtEndOfRun(Action action) { endings.push_back(std::move(action)); }

void EndRun() {
    while (!endings.empty()) {
        // Taken off the list before it runs, because an action may register another, which this
        // loop then runs too.
        const Action ending = std::move(endings.back());
        endings.pop_back();
        ending();
    }
}
