#include "engine/platform/prefs_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/platform/database.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

PrefsFile::PrefsFile(const std::string& folder) : path((fs::path(folder) / "save.db").string()) {
    // A folder that cannot be made shows up as failed writes.
    std::error_code ignored;
    fs::create_directories(folder, ignored);

    // Locking the folder itself needs no right to write, and the system lets go of it however the game ends.
    folderLock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderLock >= 0 && flock(folderLock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folderLock);
        throw std::runtime_error(fmt::format("Another game is already using the save in {}", folder));
    }
}

PrefsFile::~PrefsFile() {
    database.reset();
    if (folderLock >= 0) close(folderLock);
}

PrefsFile::Values PrefsFile::Read() const {
    if (!Exists(path)) return {};
    try {
        return ReadRows();
    } catch (const DatabaseError& error) {
        // Playing on from nothing would write over a save that may be whole.
        if (!error.IsDamage()) throw std::runtime_error(fmt::format("Cannot read {}: {}", path, error.what()));
        SetAside(error.what());
    }
    return {};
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

void PrefsFile::SetAside(const std::string& reason) const {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside); ++number) aside = fmt::format("{}.damaged-{}", path, number);

    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("{} is damaged ({}) and cannot be set aside: {}", path, reason, error.message());
        return;
    }
    for (const char* helper : {"-wal", "-shm", "-journal"}) fs::rename(path + helper, aside + helper, error);
    Log::Error("{} is damaged ({}) and was set aside as {}", path, reason, aside);
}

void PrefsFile::Write(const Changes& changes) {
    // A failure closes the file, so that the next attempt finds out afresh whether it can be written.
    std::unique_ptr<Database> file = database ? std::move(database) : std::make_unique<Database>(path, SCHEMA);
    file->Transaction([&] {
        for (const auto& [key, value] : changes) {
            if (value) {
                file->Run("REPLACE INTO prefs(key, value) VALUES(?, ?)", key, *value);
            } else {
                file->Run("DELETE FROM prefs WHERE key = ?", key);
            }
        }
    });
    database = std::move(file);
}
