#pragma once

#include <memory>

#include "engine/core/action.h"

// One background thread that runs jobs in the order they were posted. A job that throws is logged.
// Declare a Worker after the members its jobs use: it finishes them as it is destroyed.
class Worker {
public:
    Worker();
    ~Worker();

    // From any thread.
    void Post(Action job);
    // Forgets the jobs that have not begun.
    void DropPending();

    // Waits until no worker has anything to do, so that a simulated run does not depend on the speed of threads.
    static void SettleAll();

private:
    struct Thread;
    std::unique_ptr<Thread> thread;
};
