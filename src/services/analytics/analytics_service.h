#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/worker.h"

struct SentEvent {
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;

    bool operator==(const SentEvent&) const = default;
};

// Collects events and crash reports as JSON lines in `analytics.jsonl` in the save folder; nothing leaves the device.
// The disk is touched only on a thread of its own. Reached through RunState.
class AnalyticsService {
public:
    static constexpr int AVAILABLE = 0;
    // A full file becomes `analytics.old.jsonl`, in place of the one before it.
    static constexpr std::size_t MAX_FILE_BYTES = 512 * 1024;

    AnalyticsService();
    ~AnalyticsService();

    // Tells AVAILABLE or the system's error number, on the service's thread.
    void CheckDependencies(std::function<void(int status)> onChecked);
    // From any thread. Both are off at first.
    void SetAnalyticsCollectionEnabled(bool enabled) { collectsEvents = enabled; }
    void SetCrashCollectionEnabled(bool enabled) { collectsCrashes = enabled; }

    void LogEvent(const SentEvent& event);
    void AddCrashLog(const std::string& line);
    void RecordException(const std::exception& exception);

    // For tools and tests: while recording, events are also kept until they are taken.
    void Record(bool enabled) { recording = enabled; }
    std::vector<SentEvent> TakeSentEvents() { return std::exchange(recorded, {}); }

private:
    class File;

    void Append(std::string line);

    std::atomic<bool> collectsEvents = false;
    std::atomic<bool> collectsCrashes = false;
    bool recording = false;
    std::vector<SentEvent> recorded;
    std::unique_ptr<File> file;
    Worker worker;
};
