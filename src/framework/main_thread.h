#pragma once

#include "engine/platform/action_queue.h"
#include "framework/singletons.h"

// Runs what other threads hand over, once a frame.
class ExecuteOnMainThread : public Component {
public:
    // Static rather than run state, which other threads may not touch. It is emptied when the run ends.
    static inline ActionQueue RunOnMainThread;

private:
    void OnCreate() override;
    void OnUpdate() override { RunOnMainThread.Drain(); }
};

// Puts work of the main thread off until the next update.
class MainThreadQueue : public PersistentSingleton<MainThreadQueue> {
public:
    void AddAction(Action action) { actions.Enqueue(std::move(action)); }

private:
    void OnUpdate() override { actions.Drain(); }

    ActionQueue actions;
};
