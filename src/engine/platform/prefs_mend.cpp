#include "engine/platform/prefs_mend.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "engine/platform/database.h"
#include "engine/platform/temp_folder.h"

namespace PrefsMend {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view HEADER_STRING("SQLite format 3\0", 16);

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

void RemoveWithHelpers(const std::string& path) {
    std::error_code ignored;
    for (const char* part : {"", "-wal", "-shm", "-journal"}) fs::remove(path + part, ignored);
}

// Without it SQLite reads nothing of a file whose pages are all sound.
void RestoreHeaderString(const std::string& path) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    std::string start(HEADER_STRING.size(), '\0');
    if (!file.read(start.data(), static_cast<std::streamsize>(start.size())) || start == HEADER_STRING) return;
    file.seekp(0);
    file.write(HEADER_STRING.data(), static_cast<std::streamsize>(HEADER_STRING.size()));
}

// A name for the damaged file that no other file has.
std::string AsideName(const std::string& path) {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside) || Exists(aside + "-wal"); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    return aside;
}

}  // namespace

// Reads a copy, which can be mended without touching the original, also in a folder that cannot be written.
PrefsFile::Values Salvage(const std::string& path) {
    PrefsFile::Values values;
    try {
        const TempFolder folder;
        const std::string copy = (folder.Path() / "save.db").string();
        if (Exists(path)) {
            fs::copy_file(path, copy);
            RestoreHeaderString(copy);
        } else {
            // An empty database, whose pages the log's then take the place of.
            const Database empty(copy, PrefsFile::SCHEMA);
        }
        if (Exists(path + "-wal")) fs::copy_file(path + "-wal", copy + "-wal");

        Database file = Database::ForSalvage(copy);
        // Past a damaged page of the table, the rows behind it read from the other end. No index is trusted.
        for (const char* order : {"", " ORDER BY rowid DESC"}) {
            try {
                const std::string query = fmt::format("SELECT key, value FROM prefs NOT INDEXED{}", order);
                for (QueryRows rows = file.Query(query); rows.Next();) values.try_emplace(rows.Text(0), rows.Text(1));
            } catch (const DatabaseError&) {
                continue;
            }
        }
    } catch (const std::exception&) {
        // What was read until then is all there is.
    }
    return values;
}

std::string Replace(const std::string& path, const PrefsFile::Values& rows) {
    const std::string fresh = path + ".mended";
    try {
        RemoveWithHelpers(fresh);
        if (!rows.empty()) {
            // Made here, so that a folder that cannot be written says why.
            const int made = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (made < 0) throw std::system_error(errno, std::generic_category(), fresh);
            close(made);
            // Closing it leaves it whole, without a log of its own.
            Database file(fresh, PrefsFile::SCHEMA);
            file.Transaction([&] {
                for (const auto& [key, value] : rows)
                    file.Run("REPLACE INTO prefs(key, value) VALUES(?, ?)", key, value);
            });
        }
        const std::string aside = AsideName(path);
        for (const char* part : {"", "-wal", "-shm", "-journal"}) {
            if (Exists(path + part)) fs::rename(path + part, aside + part);
        }
        if (!rows.empty()) fs::rename(fresh, path);
        return aside;
    } catch (...) {
        RemoveWithHelpers(fresh);
        throw;
    }
}

void FinishCutOff(const std::string& path) {
    if (!Exists(path) && !Exists(path + "-wal") && Exists(path + ".mended")) {
        // The game ended after the damaged save was set aside, and before the mended one took its place.
        std::error_code ignored;
        fs::rename(path + ".mended", path, ignored);
    }
}

}  // namespace PrefsMend
