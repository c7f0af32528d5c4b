#include "engine/platform/worker.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/log.h"

namespace {

using Clock = std::chrono::steady_clock;

// As long as a prompt server needs, and short enough that one which never answers slows nothing down much.
constexpr std::chrono::milliseconds OUTSIDE_PATIENCE(250);

// Jobs are few, so all workers share one lock; that makes "everyone is idle" a single fact.
std::mutex mutex;
// Tells the workers that they may have a job to begin, and SettleAll that one has begun or ended.
std::condition_variable wake;
std::condition_variable changed;
bool isHolding = false;
bool isSettling = false;

void RunLogged(const Action& job) {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Error("A background job failed: {}", error.what());
    }
}

}  // namespace

struct Worker::Thread {
    explicit Thread(Kind kind) : kind(kind) {}

    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || MayBegin(); });
            if (jobs.empty()) return;
            Action job = std::move(jobs.front());
            jobs.pop_front();
            busySince = Clock::now();
            changed.notify_all();
            lock.unlock();
            // The job is destroyed here too, outside the lock.
            RunLogged(std::exchange(job, nullptr));
            lock.lock();
            busySince.reset();
            changed.notify_all();
        }
    }

    bool MayBegin() const { return !jobs.empty() && (!isHolding || isSettling); }

    // When SettleAll may stop waiting for this thread: now, later, or once a job begins or ends.
    std::optional<Clock::time_point> SettledFrom() const {
        if (busySince) {
            if (kind == Kind::Outside) return *busySince + OUTSIDE_PATIENCE;
            return std::nullopt;
        }
        return jobs.empty() ? std::optional(Clock::time_point::min()) : std::nullopt;
    }

    const Kind kind;
    std::deque<Action> jobs;
    std::optional<Clock::time_point> busySince;
    bool stopping = false;
    // Started by the first job: the inert copies that check the templates have workers too.
    std::thread runner;

    static inline std::vector<const Thread*> all;
};

Worker::Worker(Kind kind) : thread(std::make_unique<Thread>(kind)) {
    const std::scoped_lock lock(mutex);
    Thread::all.push_back(thread.get());
}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex);
        thread->stopping = true;
    }
    wake.notify_all();
    if (thread->runner.joinable()) thread->runner.join();
    const std::scoped_lock lock(mutex);
    std::erase(Thread::all, thread.get());
    changed.notify_all();
}

void Worker::Post(Action job) {
    const std::scoped_lock lock(mutex);
    if (!thread->stopping && !thread->runner.joinable()) thread->runner = std::thread(&Thread::Run, thread.get());
    thread->jobs.push_back(std::move(job));
    wake.notify_all();
}

void Worker::DropPending() {
    std::deque<Action> dropped;
    const std::scoped_lock lock(mutex);
    dropped.swap(thread->jobs);
    changed.notify_all();
}

void Worker::SettleAll() {
    std::unique_lock lock(mutex);
    isSettling = true;
    wake.notify_all();
    while (true) {
        // From when every thread is settled, unless one of them has a job to end first.
        std::optional<Clock::time_point> settled = Clock::time_point::min();
        for (const Thread* thread : Thread::all) {
            const std::optional<Clock::time_point> from = thread->SettledFrom();
            if (!from) {
                settled.reset();
                break;
            }
            settled = std::max(*settled, *from);
        }
        if (settled && *settled <= Clock::now()) break;
        if (settled) {
            changed.wait_until(lock, *settled);
        } else {
            changed.wait(lock);
        }
    }
    isSettling = false;
}

void Worker::HoldJobs(bool hold) {
    {
        const std::scoped_lock lock(mutex);
        isHolding = hold;
    }
    wake.notify_all();
}
