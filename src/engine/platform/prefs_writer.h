#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/prefs_file.h"

// Writes whole frames to the file on its own thread, and keeps what it could not write until it can.
class PrefsWriter {
public:
    explicit PrefsWriter(std::unique_ptr<PrefsFile> file);
    // Makes a last attempt at whatever is unwritten.
    ~PrefsWriter();

    void Submit(PrefsFile::Changes frame);
    // Waits for an attempt at everything submitted, and tells whether it succeeded.
    bool Flush();

private:
    void Run();
    bool TryWrite(const PrefsFile::Changes& changes);

    std::unique_ptr<PrefsFile> file;
    bool failing = false;

    std::mutex mutex;
    std::condition_variable changed;
    PrefsFile::Changes unwritten;
    std::uint64_t flushesAsked = 0;
    std::uint64_t flushesDone = 0;
    bool lastFlushSucceeded = true;
    bool stopping = false;
    std::thread thread{&PrefsWriter::Run, this};
};
