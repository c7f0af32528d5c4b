#pragma once

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/action.h"

// Actions that any thread may hand over and one thread runs, oldest first.
class ActionQueue {
public:
    void Enqueue(Action action);
    // Runs until the queue is empty. When an action throws, the rest stay for the next call.
    void Drain();
    void Clear();

private:
    std::optional<Action> Take();

    std::mutex mutex;
    std::deque<Action> actions;
};
