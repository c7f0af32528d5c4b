#pragma once

#include <memory>

#include "engine/core/action.h"

// One background thread that runs jobs in the order they were posted. A job that throws is logged.
// Declare a Worker after the members its jobs use: it finishes them as it is destroyed.
class Worker {
public:
    enum class Kind {
        // Its jobs take the time the machine takes.
        Local,
        // Its jobs wait on something outside the game, such as a server, which may take any time.
        Outside,
    };

    explicit Worker(Kind kind = Kind::Local);
    ~Worker();

    // From any thread.
    void Post(Action job);
    // Forgets the jobs that have not begun.
    void DropPending();

    // Waits until no worker has anything to do, but for an outside job no longer than OUTSIDE_PATIENCE from its start.
    static void SettleAll();
    // Off unless a tool turns it on. While jobs are held, they begin only inside SettleAll, so that no job runs beside
    // the main thread: whatever one does lands between two frames, and a simulated run does not depend on the speed
    // of threads.
    static void HoldJobs(bool hold);

private:
    struct Thread;
    std::unique_ptr<Thread> thread;
};
