#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/prefs_event.h"

// The preference store: texts under keys, read from memory and written to `save.db` by a thread of its own.
// Until it is opened it lives in memory alone. It is written out and closed when the run ends. Main thread only.
namespace Prefs {

// Throws when another game has the save, when a save is there that may be sound but cannot be read, or when the save
// or a helper file of it is no file.
void Open(const std::string& folder);
// For tests: the trouble of saving has ended once the writes have gone well for `settle`.
void Open(const std::string& folder, std::chrono::steady_clock::duration settle);
// Empty unless opened.
const std::string& Folder();
// The game's own folder among the user's data.
std::string DefaultFolder(const char* gameName = "Crownmarch");

bool Has(std::string_view key);
std::optional<std::string> Get(std::string_view key);
void Set(std::string_view key, std::string value);
void Delete(std::string_view key);

// Ends a frame: the changes since the last call reach the disk together or not at all. Never waits.
void Commit();
// Commits and waits for the disk; false when the write failed and is still to be retried.
bool Flush();

// What the player is to be told of the save, each once: that it was found damaged, that progress is not being saved,
// and that it is again.
std::vector<PrefsEvent> TakeEvents();

using Values = std::map<std::string, std::string, std::less<>>;

// For tools: while it lives it is shown the store, at once and then before each changed frame goes to the writer.
class Watch {
public:
    explicit Watch(std::function<void(const Values&)> watcher);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;
    ~Watch();
};

}  // namespace Prefs
