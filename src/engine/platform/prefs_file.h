#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/prefs_event.h"
#include "engine/platform/save_place.h"

class Database;

// The SQLite file behind the preference store. It has its folder and its file to itself for as long as it lives, and
// writes only into the file that it read or made.
class PrefsFile {
public:
    using Values = std::map<std::string, std::string, std::less<>>;
    // A key without a value is deleted.
    using Changes = std::map<std::string, std::optional<std::string>>;

    static constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

    explicit PrefsFile(const std::string& folder);
    ~PrefsFile();

    // A damaged file gives what can still be read of it. It is set aside, and a file with those rows takes its place;
    // when it cannot be set aside it is left as it is, and every write fails until it can.
    Values Read();
    // One transaction. When it throws, the file is as it was.
    void Write(const Changes& changes);

    const std::string& Path() const { return path; }
    // For the player, when Read found the file damaged: what happened and where the original lies.
    const std::optional<PrefsEvent>& Event() const { return event; }
    // True while Read found it damaged and it could not be set aside yet, or could not read it, or could not tell
    // whether a save is there.
    bool CannotWriteYet() const { return damage.has_value() || !place.OutOfReach().empty(); }
    // A save is there that was not read, and the game must be started again to load it. From any thread.
    bool FoundAnotherSave() const { return place.FoundAnother(); }

private:
    // A damaged file that is still in its place, and what could be read of it.
    struct Damage {
        std::string reason;
        Values rows;
        // The database that is to take its place.
        std::string image;
        // Nothing could be read for a reason outside the file, which is not to be set aside then.
        bool unread = false;
    };

    Values ReadRows() const;
    // Reads what it can of the damaged file, or of the mended copy that an earlier run left, and sets the damaged file
    // aside.
    Values Mend(bool fromMendedCopy, std::string reason);
    // Sets the damaged file aside and puts its rows in its place, or throws. Returns the name of the original.
    std::string Replace();

    // First, so that it lets go of the file last.
    SavePlace place;
    std::string path;
    std::unique_ptr<Database> database;
    std::optional<Damage> damage;
    std::optional<PrefsEvent> event;
};
