#include "engine/platform/prefs_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/database.h"
#include "engine/platform/prefs_log_check.h"
#include "engine/platform/prefs_mend.h"
#include "engine/platform/prefs_salvage.h"

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

PrefsFile::PrefsFile(const std::string& folder) : place(folder), path(place.Path()) {}

PrefsFile::~PrefsFile() { database.reset(); }

PrefsFile::Values PrefsFile::Read() {
    if (!place.OutOfReach().empty()) {
        Log::Error(
            "Cannot tell whether a save is at {} ({}). The game starts without it and saves nothing, so that it "
            "never goes over it",
            path, place.OutOfReach());
        event = PrefsEvent{PrefsEvent::Kind::OutOfReach};
        return {};
    }
    switch (PrefsMend::FindPending(path)) {
        case PrefsMend::Pending::None: break;
        case PrefsMend::Pending::MendedCopy: return Mend(true, "a mend of it was left unfinished");
        // Whether a mend is to be finished decides which file holds the player's rows.
        case PrefsMend::Pending::CannotTell: return Mend(true, "it cannot be told whether a mend of it was finished");
    }
    std::string reason;
    if (place.HoldsFile()) {
        reason = FindLostCommits(path + "-wal");
        try {
            if (reason.empty()) return ReadRows();
        } catch (const DatabaseError& error) {
            // Playing on from nothing would write over a save that may be whole.
            if (!error.IsDamage()) throw std::runtime_error(fmt::format("Cannot read {}: {}", path, error.what()));
            reason = error.what();
            // The integrity check tells of each fault on a line of its own.
            std::ranges::replace(reason, '\n', ' ');
        }
    } else if (Exists(path + "-wal")) {
        // Its latest commits may be in there, and a new file would take it for its own.
        reason = "a write-ahead log without its database";
    } else {
        return {};
    }
    return Mend(false, reason);
}

PrefsFile::Values PrefsFile::Mend(bool fromMendedCopy, std::string reason) {
    try {
        Salvage salvage = fromMendedCopy ? ReadMended(PrefsMend::MendedPath(path)) : SalvageSave(path);
        damage = Damage{std::move(reason), std::move(salvage.rows), std::move(salvage.image)};
    } catch (const SalvageError& error) {
        Log::Error("{} is damaged ({}), and cannot be read now: {}. It is kept as it is, and nothing is saved", path,
                   reason, error.what());
        damage = Damage{std::move(reason), {}, {}, true};
        event = PrefsEvent{PrefsEvent::Kind::NotRead};
        return {};
    }
    Values rows = damage->rows;
    try {
        const std::string aside = fs::path(Replace()).filename().string();
        event = PrefsEvent{rows.empty() ? PrefsEvent::Kind::Unreadable : PrefsEvent::Kind::Mended, aside, rows.size()};
    } catch (const std::exception& error) {
        Log::Error(
            "{} is damaged ({}) and cannot be set aside: {}. Cannot save until it can be; the game goes on from the {} "
            "entries that could be read",
            path, damage->reason, error.what(), rows.size());
        event = PrefsEvent{PrefsEvent::Kind::KeptDamaged, {}, rows.size()};
    }
    return rows;
}

PrefsFile::Values PrefsFile::ReadRows() const {
    Database file = Database::ForReading(path);
    // A broken index would read well, and then refuse every write.
    file.CheckIntegrity();
    Values values;
    if (!file.Query("SELECT 1 FROM sqlite_master WHERE name = 'prefs'").Next()) return values;
    for (QueryRows rows = file.Query("SELECT key, value FROM prefs"); rows.Next();) values[rows.Text(0)] = rows.Text(1);
    return values;
}

std::string PrefsFile::Replace() {
    const std::string aside = PrefsMend::Replace(path, damage->image);
    const std::size_t count = damage->rows.size();
    Log::Error("{} is damaged ({}), and was set aside as {}. {}", path, damage->reason, aside,
               count == 0 ? std::string("Nothing of it could be read, and the game starts afresh")
                          : fmt::format("{} entries could be read, and the game goes on from them", count));
    damage.reset();
    place.TakeWhatIsThere();
    return aside;
}

void PrefsFile::Write(const Changes& changes) {
    if (damage && damage->unread) {
        throw std::runtime_error(fmt::format("{} could not be read, and is kept as it is until the next start", path));
    }
    if (damage) {
        try {
            Replace();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside: {}", path, error.what()));
        }
    }
    // A failure closes the file, so that the next attempt finds out afresh whether it can be written.
    std::unique_ptr<Database> file = std::move(database);
    // Never into a file that the game did not read or make, whatever took the save's place meanwhile.
    place.Check();
    if (!file) {
        file = std::make_unique<Database>(path, SCHEMA);
        place.Check();
    }
    file->Transaction([&] {
        for (const auto& [key, value] : changes) {
            if (value) {
                // Leaves the columns that another build may have added as they are.
                file->Run("INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", key,
                          *value);
            } else {
                file->Run("DELETE FROM prefs WHERE key = ?", key);
            }
        }
    });
    database = std::move(file);
}
