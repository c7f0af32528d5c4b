/*
 * Serves reads from a map in memory and gathers changes by key in a frame, which Commit hands to
 * the writer if there is one. All calls share one Store through RunState. Set and Delete change
 * the map at once, so a read sees them before they are committed. Commit also turns what the
 * writer reports into events, which wait for TakeEvents.
 */
#include "engine/platform/prefs.h"

#include <SDL_error.h>
#include <SDL_filesystem.h>
#include <fmt/core.h>

#include <memory>
#include <stdexcept>
#include <utility>

#include "engine/core/run_state.h"
#include "engine/platform/prefs_writer.h"

namespace Prefs {
namespace {

struct Store {
    ~Store() { Commit(); }

    void Commit() {
        // Must come before the writer's turn, which moves the frame away.
        if (watcher && !frame.empty()) watcher(values);
        if (writer && !frame.empty()) writer->Submit(std::move(frame));
        // Without a writer the changes are dropped here and live on in `values` alone.
        frame.clear();
        // An event comes only when the state flips, so a long failure is told once.
        if (writer && writer->IsFailing() != toldFailing) {
            toldFailing = !toldFailing;
            events.push_back({toldFailing ? PrefsEvent::Kind::NotSaving : PrefsEvent::Kind::SavingAgain});
        }
        if (writer && !toldFoundAnother && writer->FoundAnotherSave()) {
            toldFoundAnother = true;
            events.push_back({PrefsEvent::Kind::FoundAnother});
        }
    }

    std::string folder;
    PrefsFile::Values values;
    PrefsFile::Changes frame;
    std::unique_ptr<PrefsWriter> writer;
    std::function<void(const Values&)> watcher;
    std::vector<PrefsEvent> events;
    bool toldFailing = false;
    bool toldFoundAnother = false;
};

}  // namespace

void Open(const std::string& folder) { Open(folder, PrefsWriter::SETTLE); }

void Open(const std::string& folder, std::chrono::steady_clock::duration settle) {
    auto& store = RunState<Store>();
    auto file = std::make_unique<PrefsFile>(folder);
    // Pending changes go to the old writer before other values replace them. The new file is made
    // first, so that the store is untouched if that throws.
    store.Commit();
    store.values = file->Read();
    if (file->Event()) store.events.push_back(*file->Event());
    store.folder = folder;
    store.writer = std::make_unique<PrefsWriter>(std::move(file), settle);
    // A damaged save that cannot be set aside has told already that nothing is saved.
    store.toldFailing = store.writer->IsFailing();
}

const std::string& Folder() { return RunState<Store>().folder; }

std::string DefaultFolder(const char* gameName) {
    const std::unique_ptr<char, void (*)(void*)> path(SDL_GetPrefPath("", gameName), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("There is no folder for the save: {}", SDL_GetError()));
    return path.get();
}

bool Has(std::string_view key) { return RunState<Store>().values.contains(key); }

std::optional<std::string> Get(std::string_view key) {
    const PrefsFile::Values& values = RunState<Store>().values;
    const auto entry = values.find(key);
    if (entry == values.end()) return std::nullopt;
    return entry->second;
}

void Set(std::string_view key, std::string value) {
    auto& store = RunState<Store>();
    const auto [entry, isNew] = store.values.try_emplace(std::string(key));
    // A new key counts as a change even when its value is empty; an equal value under an old key
    // costs no write.
    if (!isNew && entry->second == value) return;
    entry->second = value;
    store.frame[entry->first] = std::move(value);
}

void Delete(std::string_view key) {
    auto& store = RunState<Store>();
    // A key that is not there leaves no change to write.
    if (store.values.erase(std::string(key)) > 0) store.frame[std::string(key)] = std::nullopt;
}

void Commit() { RunState<Store>().Commit(); }

std::vector<PrefsEvent> TakeEvents() { return std::exchange(RunState<Store>().events, {}); }

bool Flush() {
    auto& store = RunState<Store>();
    store.Commit();
    // Commit looked at the writer before this wait, so a failure found here becomes an event at
    // the next Commit. In memory alone there is nothing to wait for, which counts as success.
    return !store.writer || store.writer->Flush();
}

Watch::Watch(std::function<void(const Values&)> watcher) {
    auto& store = RunState<Store>();
    watcher(store.values);
    store.watcher = std::move(watcher);
}

Watch::~Watch() { RunState<Store>().watcher = nullptr; }

}  // namespace Prefs
