/*
 * Turns events, crash lines and exceptions into single JSON lines and appends them to a file of
 * limited size. A line is built on the caller's thread and then posted to the worker, the only
 * thread that uses File, so File needs no lock. Nothing is written until collection has been
 * switched on.
 */
#include "services/analytics/analytics_service.h"

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/calendar.h"
#include "engine/platform/prefs.h"
#include "engine/platform/save_place.h"

namespace {

using Json = nlohmann::ordered_json;

// The ordered JSON type keeps the time first in the line. Bytes that are not UTF-8 are replaced,
// as dump would otherwise throw.
std::string Line(const Json& members) {
    Json line = {{"time", Calendar::UtcNow().FormatIso()}};
    line.update(members);
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

}  // namespace

class AnalyticsService::File {
public:
    // A game without a save folder keeps no file.
    int Open(const std::string& saveFolder) {
        folder = saveFolder;
        // The || binds tighter than the ?:, so an empty folder and a successful opening both give
        // AVAILABLE.
        return folder.empty() || Reopen(std::ios::app | std::ios::ate) ? AVAILABLE : errno;
    }

    // A line that the disk refuses is lost; the next is tried afresh.
    void Append(const std::string& line) {
        if (folder.empty() || line.size() > MAX_FILE_BYTES) return;
        // Opening with ate puts the position at the end, so tellp gives the size of an existing
        // file before anything is written.
        if (!stream && !Reopen(std::ios::app | std::ios::ate)) return;
        if (static_cast<std::size_t>(stream.tellp()) + line.size() > MAX_FILE_BYTES) {
            std::rename(Path().c_str(), (folder + "/analytics.old.jsonl").c_str());
            // Empties the file even if the rename failed, so the limit holds either way.
            Reopen(std::ios::trunc);
        }
        stream << line << std::flush;
    }

private:
    std::string Path() const { return folder + "/analytics.jsonl"; }

    bool Reopen(std::ios::openmode mode) {
        // Opening a pipe would hold the worker, and the game's end with it, for ever.
        if (PathLook::At(Path()).kind == PathLook::Kind::NoFile) {
            errno = EINVAL;
            return false;
        }
        stream = std::ofstream(Path(), mode);
        return stream.is_open();
    }

    std::string folder;
    std::ofstream stream;
};

AnalyticsService::AnalyticsService() : file(std::make_unique<File>()) {}

// Defined here because deleting a File needs its full type. The worker is declared after the file
// and so is destroyed before it.
AnalyticsService::~AnalyticsService() = default;

void AnalyticsService::CheckDependencies(std::function<void(int status)> onChecked) {
    // The folder is looked up on the caller's thread and handed to the worker by value.
    worker.Post([this, onChecked = std::move(onChecked), folder = Prefs::Folder()] { onChecked(file->Open(folder)); });
}

void AnalyticsService::LogEvent(const SentEvent& event) {
    if (!collectsEvents) return;
    if (recording) recorded.push_back(event);
    // An explicit object, so an event without parameters logs {} and not null. If a name occurs
    // twice, the last value wins.
    Json params = Json::object();
    for (const auto& [name, value] : event.params) params[name] = value;
    Append(Line({{"name", event.name}, {"params", params}}));
}

void AnalyticsService::AddCrashLog(const std::string& line) {
    if (collectsCrashes) Append(Line({{"log", line}}));
}

void AnalyticsService::RecordException(const std::exception& exception) {
    if (collectsCrashes) Append(Line({{"exception", exception.what()}}));
}

void AnalyticsService::Append(std::string line) {
    worker.Post([this, line = std::move(line)] { file->Append(line); });
}
