#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/prefs_file.h"

// Writes whole frames to the file on its own thread, and keeps what it could not write until it can.
class PrefsWriter {
public:
    using Clock = std::chrono::steady_clock;
    // A disk that is nearly full fails and succeeds by turns, and one stretch of trouble is told once. It has ended
    // when the writes have gone well for this long.
    static constexpr Clock::duration SETTLE = std::chrono::seconds(10);

    explicit PrefsWriter(std::unique_ptr<PrefsFile> file, Clock::duration settle = SETTLE);
    // Makes a last attempt at whatever is unwritten.
    ~PrefsWriter();

    void Submit(PrefsFile::Changes frame);
    // Waits for an attempt at everything submitted, and tells whether it succeeded.
    bool Flush();
    // From the first failed write until the writes have gone well for a while. From any thread.
    bool IsFailing() const { return failing; }
    // From any thread.
    bool FoundAnotherSave() const { return file->FoundAnotherSave(); }

private:
    void Run();
    bool TryWrite(const PrefsFile::Changes& changes);
    // Ends the failing stretch once it has settled.
    void Settle();

    std::unique_ptr<PrefsFile> file;
    const Clock::duration settle;
    std::atomic<bool> failing = false;
    Clock::time_point lastFailure;
    bool lastWriteFailed = false;

    std::mutex mutex;
    std::condition_variable changed;
    PrefsFile::Changes unwritten;
    std::uint64_t flushesAsked = 0;
    std::uint64_t flushesDone = 0;
    bool lastFlushSucceeded = true;
    bool stopping = false;
    std::thread thread{&PrefsWriter::Run, this};
};
