#include "engine/platform/worker.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/log.h"

namespace {

// Jobs are few, so all workers share one lock; that makes "everyone is idle" a single fact.
std::mutex mutex;
std::condition_variable settled;
std::size_t unfinishedJobs = 0;

void RunLogged(const Action& job) {
    try {
        job();
    } catch (const std::exception& error) {
        Log::Error("A background job failed: {}", error.what());
    }
}

}  // namespace

struct Worker::Thread {
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [&] { return stopping || !jobs.empty(); });
            if (jobs.empty()) return;
            Action job = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            // The job is destroyed here too, outside the lock.
            RunLogged(std::exchange(job, nullptr));
            lock.lock();
            if (--unfinishedJobs == 0) settled.notify_all();
        }
    }

    std::deque<Action> jobs;
    bool stopping = false;
    std::condition_variable wake;
    // Started by the first job: the inert copies that check the templates have workers too.
    std::thread runner;
};

Worker::Worker() : thread(std::make_unique<Thread>()) {}

Worker::~Worker() {
    {
        const std::scoped_lock lock(mutex);
        thread->stopping = true;
    }
    thread->wake.notify_one();
    if (thread->runner.joinable()) thread->runner.join();
}

void Worker::Post(Action job) {
    const std::scoped_lock lock(mutex);
    if (!thread->stopping && !thread->runner.joinable()) thread->runner = std::thread(&Thread::Run, thread.get());
    thread->jobs.push_back(std::move(job));
    ++unfinishedJobs;
    thread->wake.notify_one();
}

void Worker::DropPending() {
    std::deque<Action> dropped;
    const std::scoped_lock lock(mutex);
    dropped.swap(thread->jobs);
    unfinishedJobs -= dropped.size();
    settled.notify_all();
}

void Worker::SettleAll() {
    std::unique_lock lock(mutex);
    settled.wait(lock, [] { return unfinishedJobs == 0; });
}
