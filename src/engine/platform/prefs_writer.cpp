#include "engine/platform/prefs_writer.h"

#include <chrono>
#include <utility>

#include "engine/core/log.h"

namespace {

// A battle changes the save on most frames; resting between writes gathers them and spares the flash memory.
constexpr std::chrono::milliseconds REST_AFTER_WRITE(50);
constexpr std::chrono::milliseconds REST_AFTER_FAILURE(500);

}  // namespace

// A damaged file that cannot be set aside cannot be written either, nor one of which the game cannot tell whether it is
// there, and each has said so.
PrefsWriter::PrefsWriter(std::unique_ptr<PrefsFile> file, Clock::duration settle)
    : file(std::move(file)),
      settle(settle),
      failing(this->file->CannotWriteYet()),
      lastWriteFailed(this->file->CannotWriteYet()) {}

PrefsWriter::~PrefsWriter() {
    if (!Flush()) Log::Error("The latest progress could not be saved to {}", file->Path());
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    changed.notify_all();
    thread.join();
}

void PrefsWriter::Submit(PrefsFile::Changes frame) {
    const std::scoped_lock lock(mutex);
    // With changes waiting the writer has been told already, and waking it on every frame would only break its rest.
    if (unwritten.empty()) changed.notify_all();
    // Merging keeps the receiver's entry, which is the newer one.
    frame.merge(unwritten);
    unwritten = std::move(frame);
}

bool PrefsWriter::Flush() {
    std::unique_lock lock(mutex);
    ++flushesAsked;
    changed.notify_all();
    changed.wait(lock, [&] { return flushesDone == flushesAsked; });
    return lastFlushSucceeded;
}

void PrefsWriter::Run() {
    const auto isUrgent = [&] { return stopping || flushesDone != flushesAsked; };
    const auto settling = [&] { return failing && !lastWriteFailed; };
    std::unique_lock lock(mutex);
    while (true) {
        const auto hasWork = [&] { return isUrgent() || !unwritten.empty(); };
        if (settling()) {
            changed.wait_until(lock, lastFailure + settle, hasWork);
        } else {
            changed.wait(lock, hasWork);
        }
        if (stopping) return;
        Settle();
        if (!hasWork()) continue;
        PrefsFile::Changes changes = std::exchange(unwritten, {});
        const std::uint64_t flushesServed = flushesAsked;

        lock.unlock();
        const bool written = changes.empty() || TryWrite(changes);
        lock.lock();

        if (!written) unwritten.merge(changes);
        if (std::exchange(flushesDone, flushesServed) != flushesServed) lastFlushSucceeded = written;
        changed.notify_all();
        changed.wait_for(lock, written ? REST_AFTER_WRITE : REST_AFTER_FAILURE, isUrgent);
    }
}

bool PrefsWriter::TryWrite(const PrefsFile::Changes& changes) {
    try {
        file->Write(changes);
    } catch (const std::exception& error) {
        lastWriteFailed = true;
        lastFailure = Clock::now();
        if (!failing.exchange(true)) Log::Error("Cannot save to {}: {}. Retrying", file->Path(), error.what());
        return false;
    }
    lastWriteFailed = false;
    Settle();
    return true;
}

void PrefsWriter::Settle() {
    if (!failing || lastWriteFailed || Clock::now() - lastFailure < settle) return;
    failing = false;
    Log::Message("Saving to {} works again", file->Path());
}
