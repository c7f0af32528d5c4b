#include "engine/platform/prefs_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>

#include "engine/core/log.h"
#include "engine/platform/database.h"
#include "engine/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* SCHEMA = "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)";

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

// The log's format: a header of 32 bytes, then frames of a 24-byte header and a page. Numbers are big-endian.
constexpr std::size_t LOG_HEADER = 32, FRAME_HEADER = 24;

std::uint32_t Word(std::string_view bytes, std::size_t at, bool bigEndian) {
    std::uint32_t number = 0;
    for (std::size_t place = 0; place < 4; ++place) {
        number = number << 8 | static_cast<std::uint8_t>(bytes[at + (bigEndian ? place : 3 - place)]);
    }
    return number;
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) { return Word(bytes, at, true); }

// SQLite's running sum over 32-bit words, read in the order that the log's first number names.
using LogSum = std::array<std::uint32_t, 2>;
LogSum AddToSum(LogSum sum, std::string_view bytes, bool bigEndian) {
    for (std::size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sum[0] += Word(bytes, at, bigEndian) + sum[1];
        sum[1] += Word(bytes, at + 4, bigEndian) + sum[0];
    }
    return sum;
}

LogSum StoredSum(std::string_view bytes, std::size_t at) { return {BigEndian(bytes, at), BigEndian(bytes, at + 4)}; }

// SQLite reads a log up to its first damaged frame, or not at all when its header is damaged, says nothing, and its
// next commit goes over what it left. Empty unless a commit would be lost: a frame of the log's own that is sound is
// checked against the sum in the frame before it, so that it counts also behind a damaged one.
std::string LogDamage(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(file), {}};
    if (log.size() <= LOG_HEADER) return {};
    const std::string_view bytes(log);
    const std::uint32_t magic = BigEndian(bytes, 0), pageSize = BigEndian(bytes, 8);
    const bool bigEndian = magic == 0x377f0683;
    if ((magic != 0x377f0682 && !bigEndian) || BigEndian(bytes, 4) != 3007000 || pageSize < 512 || pageSize > 65536 ||
        !std::has_single_bit(pageSize) || AddToSum({}, bytes.substr(0, 24), bigEndian) != StoredSum(bytes, 24)) {
        return "its write-ahead log has a damaged header";
    }
    LogSum before = StoredSum(bytes, 24);
    std::optional<std::size_t> firstDamaged;
    for (std::size_t frame = 0, at = LOG_HEADER; at + FRAME_HEADER + pageSize <= bytes.size();
         ++frame, at += FRAME_HEADER + pageSize) {
        LogSum sum = AddToSum(before, bytes.substr(at, 8), bigEndian);
        sum = AddToSum(sum, bytes.substr(at + FRAME_HEADER, pageSize), bigEndian);
        // Frames of an earlier round through the log have other salts.
        const bool sound = BigEndian(bytes, at) != 0 && bytes.substr(at + 8, 8) == bytes.substr(16, 8) &&
                           sum == StoredSum(bytes, at + 16);
        const bool isCommit = BigEndian(bytes, at + 4) != 0;
        if (!sound && !firstDamaged) firstDamaged = frame;
        if (sound && isCommit && firstDamaged) {
            return fmt::format("its write-ahead log is damaged at frame {}", *firstDamaged + 1);
        }
        before = StoredSum(bytes, at + 16);
    }
    return {};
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

PrefsFile::Values PrefsFile::Read() {
    if (!Exists(path) && !Exists(path + "-wal") && Exists(path + ".mended")) {
        // The game ended after the damaged save was set aside, and before the mended one took its place.
        std::error_code ignored;
        fs::rename(path + ".mended", path, ignored);
    }
    std::string reason;
    if (Exists(path)) {
        reason = LogDamage(path + "-wal");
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

    damage = Damage{reason, Salvage()};
    Values rows = damage->rows;
    const std::string aside = fs::path(Aside()).filename().string();
    try {
        Replace();
    } catch (const std::exception& error) {
        Log::Error(
            "{} is damaged ({}) and cannot be set aside: {}. Cannot save until it can be; the game goes on from the {} "
            "entries that could be read",
            path, reason, error.what(), rows.size());
        notice = "The damaged save cannot be set aside, so nothing is being saved";
        return rows;
    }
    noticeIsTrouble = rows.empty();
    notice = rows.empty() ? fmt::format("The save could not be read. A new game begins; the original is {}", aside)
                          : fmt::format("The save was damaged and is mended. The original is {}", aside);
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

// Reads a copy, which can be mended without touching the original, also in a folder that cannot be written.
PrefsFile::Values PrefsFile::Salvage() const {
    Values values;
    try {
        const TempFolder folder;
        const std::string copy = (folder.Path() / "save.db").string();
        if (Exists(path)) {
            fs::copy_file(path, copy);
            RestoreHeaderString(copy);
        } else {
            // An empty database, whose pages the log's then take the place of.
            const Database empty(copy, SCHEMA);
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

std::string PrefsFile::Aside() const {
    std::string aside;
    for (int number = 1; aside.empty() || Exists(aside) || Exists(aside + "-wal"); ++number) {
        aside = fmt::format("{}.damaged-{}", path, number);
    }
    return aside;
}

void PrefsFile::Replace() {
    const std::string fresh = path + ".mended";
    try {
        RemoveWithHelpers(fresh);
        if (!damage->rows.empty()) {
            // Made here, so that a folder that cannot be written says why.
            const int made = open(fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (made < 0) throw std::system_error(errno, std::generic_category(), fresh);
            close(made);
            // Closing it leaves it whole, without a log of its own.
            Database file(fresh, SCHEMA);
            file.Transaction([&] {
                for (const auto& [key, value] : damage->rows) {
                    file.Run("REPLACE INTO prefs(key, value) VALUES(?, ?)", key, value);
                }
            });
        }
        const std::string aside = Aside();
        for (const char* part : {"", "-wal", "-shm", "-journal"}) {
            if (Exists(path + part)) fs::rename(path + part, aside + part);
        }
        if (!damage->rows.empty()) fs::rename(fresh, path);
        const std::size_t count = damage->rows.size();
        Log::Error("{} is damaged ({}), and was set aside as {}. {}", path, damage->reason, aside,
                   count == 0 ? std::string("Nothing of it could be read, and the game starts afresh")
                              : fmt::format("{} entries could be read, and the game goes on from them", count));
    } catch (...) {
        RemoveWithHelpers(fresh);
        throw;
    }
    damage.reset();
}

void PrefsFile::Write(const Changes& changes) {
    if (damage) {
        try {
            Replace();
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{} is damaged and cannot be set aside: {}", path, error.what()));
        }
    }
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
