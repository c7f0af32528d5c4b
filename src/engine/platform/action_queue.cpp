/*
 * Hands actions from thread to thread, holding the lock only while the deque is touched, so a
 * running action can enqueue more without a deadlock.
 */
#include "engine/platform/action_queue.h"

void ActionQueue::Enqueue(Action action) {
    const std::scoped_lock lock(mutex);
    actions.push_back(std::move(action));
}

void ActionQueue::Drain() {
    while (const std::optional<Action> action = Take()) {
        // Empty actions are skipped.
        if (*action) (*action)();
    }
}

void ActionQueue::Clear() {
    while (Take()) continue;
}

std::optional<Action> ActionQueue::Take() {
    const std::scoped_lock lock(mutex);
    if (actions.empty()) return std::nullopt;
    Action action = std::move(actions.front());
    actions.pop_front();
    return action;
}
