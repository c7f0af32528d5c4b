#include "engine/platform/prefs_salvage.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <new>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/platform/database.h"
#include "engine/platform/prefs_log_check.h"
#include "engine/platform/prefs_mend.h"

namespace {

constexpr std::string_view HEADER_STRING("SQLite format 3\0", 16);
constexpr std::uint32_t SMALLEST_PAGE = 512, LARGEST_PAGE = 65536;

// Empty when there is no such file.
std::optional<std::string> ReadWhole(const std::string& path) {
    // A pipe in its place would block an open for reading.
    const int file =
        PrefsMend::Make("open", path, [&] { return open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC); });
    if (file < 0 && errno == ENOENT) return std::nullopt;
    if (file < 0) throw SalvageError(fmt::format("{} cannot be opened: {}", path, std::strerror(errno)));
    std::string bytes;
    struct stat status {};
    const auto fail = [&](const char* what) {
        const int error = errno;
        close(file);
        throw SalvageError(fmt::format("{} {}: {}", path, what, std::strerror(error)));
    };
    if (PrefsMend::Make("fstat", path, [&] { return fstat(file, &status); }) != 0) fail("cannot be looked at");
    if (!S_ISREG(status.st_mode)) {
        errno = EINVAL;
        fail("is no file");
    }
    bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t read = 0;
    while (true) {
        if (read == bytes.size()) bytes.resize(bytes.size() + 65536);
        const int got = PrefsMend::Make("read", path, [&] {
            return static_cast<int>(
                ::read(file, bytes.data() + read, std::min<std::size_t>(bytes.size() - read, 1 << 30)));
        });
        if (got < 0) fail("cannot be read");
        if (got == 0) break;
        read += static_cast<std::size_t>(got);
    }
    close(file);
    bytes.resize(read);
    return bytes;
}

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
    return static_cast<std::uint8_t>(bytes[at]) << 8 | static_cast<std::uint8_t>(bytes[at + 1]);
}

void PutBigEndian(std::string& bytes, std::size_t at, std::uint32_t number, int size) {
    for (int place = 0; place < size; ++place)
        bytes[at + place] = static_cast<char>(number >> (8 * (size - 1 - place)));
}

std::string Quoted(std::string_view name) {
    std::string quoted = "\"";
    for (const char letter : name) quoted += letter == '"' ? std::string("\"\"") : std::string(1, letter);
    return quoted + '"';
}

// A database in memory.
class Connection {
public:
    Connection() {
        const int opened =
            sqlite3_open_v2(":memory:", &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (opened != SQLITE_OK) Fail(opened);
        // Nothing of the salvage may need a folder for temporary files.
        Run("PRAGMA temp_store = MEMORY");
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { sqlite3_close(connection); }

    [[noreturn]] void Fail(int code) const {
        if (code == SQLITE_NOMEM) throw SalvageError("There is not enough memory to read the save");
        throw DatabaseError(code, connection ? sqlite3_errmsg(connection) : sqlite3_errstr(code));
    }

    void Run(const std::string& sql) const {
        const int result = sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) Fail(result);
    }

    // False when SQLite cannot read or do it.
    bool TryRun(const std::string& sql) const {
        try {
            Run(sql);
            return true;
        } catch (const DatabaseError&) {
            return false;
        }
    }

    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;
    Statement Prepare(const std::string& sql) const {
        sqlite3_stmt* statement = nullptr;
        const int result = sqlite3_prepare_v2(connection, sql.c_str(), -1, &statement, nullptr);
        if (result != SQLITE_OK) Fail(result);
        return {statement, sqlite3_finalize};
    }

    // True for a row, false at the end.
    bool Step(sqlite3_stmt* statement) const {
        const int result = sqlite3_step(statement);
        if (result == SQLITE_ROW) return true;
        if (result == SQLITE_DONE) return false;
        Fail(result);
    }

    // The copy must outlive the connection.
    void Deserialize(std::string& image) const {
        const int result = sqlite3_deserialize(connection, "main", reinterpret_cast<unsigned char*>(image.data()),
                                               static_cast<sqlite3_int64>(image.size()),
                                               static_cast<sqlite3_int64>(image.size()), SQLITE_DESERIALIZE_READONLY);
        if (result != SQLITE_OK) Fail(result);
        // Else SQLite refuses the whole copy, tables that are whole included, when its list of tables names a page
        // that it lacks.
        Run("PRAGMA writable_schema = ON");
    }

    std::string Serialize() const {
        sqlite3_int64 size = 0;
        unsigned char* bytes = sqlite3_serialize(connection, "main", &size, 0);
        if (!bytes) throw SalvageError("There is not enough memory to mend the save");
        std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
        sqlite3_free(bytes);
        return image;
    }

    sqlite3* connection = nullptr;
};

std::string Text(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// Reads what it can of a damaged copy into a new database, so that what this build cannot make again is left out and
// the rest is sound.
class Rebuild {
public:
    Rebuild(std::string& image, std::uint32_t pageSize) {
        fresh.Run(fmt::format("PRAGMA page_size = {}", pageSize));
        try {
            damaged.Deserialize(image);
            for (Connection::Statement entries = damaged.Prepare("SELECT type, name, sql FROM sqlite_master");
                 damaged.Step(entries.get());) {
                schema.push_back({Text(entries.get(), 0), Text(entries.get(), 1), Text(entries.get(), 2)});
            }
        } catch (const DatabaseError&) {
            wasWhole = false;
        }
    }

    Salvage Make() {
        fresh.Run("BEGIN");
        std::vector<std::string> tables;
        for (const SchemaEntry& entry : schema) {
            // SQLite makes its own tables itself.
            if (entry.type != "table" || entry.sql.empty() || entry.name.starts_with("sqlite_")) continue;
            if (Try(fresh.TryRun(entry.sql))) tables.push_back(entry.name);
        }
        if (std::ranges::find(tables, "prefs") == tables.end()) {
            fresh.Run(PrefsFile::SCHEMA);
            tables.emplace_back("prefs");
        }
        for (const std::string& table : tables) {
            // A table of the game that this build cannot write, such as one whose check calls a function that it
            // lacks, is made again in this build's shape.
            if (!CopyRows(table) && table == "prefs") {
                fresh.Run(fmt::format("DROP TABLE prefs; {}", PrefsFile::SCHEMA));
                CopyRows(table);
            }
        }
        // Made once the rows are in, so that no trigger fires on them. An index on a function that this build lacks
        // cannot be made.
        for (const SchemaEntry& entry : schema) {
            if (entry.type != "table" && !entry.sql.empty()) Try(fresh.TryRun(entry.sql));
        }
        for (const char* number : {"user_version", "application_id"}) {
            try {
                const Connection::Statement read = damaged.Prepare(fmt::format("PRAGMA {}", number));
                if (damaged.Step(read.get())) {
                    fresh.Run(fmt::format("PRAGMA {} = {}", number, sqlite3_column_int64(read.get(), 0)));
                }
            } catch (const DatabaseError&) {
                wasWhole = false;
            }
        }
        fresh.Run("COMMIT");

        Salvage salvage;
        try {
            for (Connection::Statement rows = fresh.Prepare("SELECT key, value FROM prefs"); fresh.Step(rows.get());) {
                salvage.rows.try_emplace(Text(rows.get(), 0), Text(rows.get(), 1));
            }
        } catch (const DatabaseError&) {
            // Another build's table of another shape, of which nothing is the game's.
            wasWhole = false;
        }
        salvage.image = fresh.Serialize();
        return salvage;
    }

    // False once anything could not be read or made again.
    bool wasWhole = true;

private:
    struct SchemaEntry {
        std::string type, name, sql;
    };

    bool Try(bool done) {
        wasWhole = wasWhole && done;
        return done;
    }

    // Copies what reads of a table, whose first damaged page would end the reading: the rows behind it are read from
    // the other end. No index is trusted. False when the rows cannot be written into the new table.
    bool CopyRows(const std::string& table) {
        std::vector<std::string> columns;
        try {
            for (Connection::Statement info = fresh.Prepare(fmt::format("PRAGMA table_info({})", Quoted(table)));
                 fresh.Step(info.get());) {
                columns.push_back(Text(info.get(), 1));
            }
        } catch (const DatabaseError&) {
            return Try(false);
        }
        std::string names, places;
        for (const std::string& column : columns) {
            names += (names.empty() ? "" : ", ") + Quoted(column);
            places += places.empty() ? "?" : ", ?";
        }
        // The row's number keeps rows that have no key of their own apart, where the table has one.
        for (const bool withNumber : {true, false}) {
            const std::string numbered = withNumber ? "rowid, " + names : names;
            Connection::Statement insert{nullptr, sqlite3_finalize};
            try {
                insert = fresh.Prepare(fmt::format("INSERT OR IGNORE INTO {}({}) VALUES({}{})", Quoted(table), numbered,
                                                   withNumber ? "?, " : "", places));
            } catch (const DatabaseError&) {
                continue;
            }
            bool written = true, read = false;
            for (const char* order : {"", " ORDER BY rowid DESC"}) {
                if (!withNumber && *order) break;
                try {
                    const Connection::Statement select =
                        damaged.Prepare(fmt::format("SELECT {} FROM {} NOT INDEXED{}", numbered, Quoted(table), order));
                    read = true;
                    while (damaged.Step(select.get())) {
                        for (int column = 0; column < sqlite3_column_count(select.get()); ++column) {
                            sqlite3_bind_value(insert.get(), column + 1, sqlite3_column_value(select.get(), column));
                        }
                        const int result = sqlite3_step(insert.get());
                        sqlite3_reset(insert.get());
                        if (result == SQLITE_NOMEM) fresh.Fail(result);
                        written = written && result == SQLITE_DONE;
                    }
                } catch (const DatabaseError&) {
                    wasWhole = false;
                }
            }
            if (read) return Try(written);
        }
        return Try(false);
    }

    Connection damaged, fresh;
    std::vector<SchemaEntry> schema;
};

// A database with the empty table alone, which the pages of a log without its database then go over.
std::string EmptyDatabase(std::uint32_t pageSize) {
    const Connection empty;
    empty.Run(fmt::format("PRAGMA page_size = {}; {}", pageSize, PrefsFile::SCHEMA));
    return empty.Serialize();
}

// Reads the copy as if its header named `pageSize`, with the commits that SQLite would take from the log.
void Prepare(std::string& image, std::uint32_t pageSize, const WriteAheadLog& log) {
    if (log.IsRead() && log.PageSize() == pageSize) {
        const std::vector<WriteAheadLog::Frame>& frames = log.Frames();
        for (std::size_t frame = 0; frame < log.FramesRead(); ++frame) {
            const std::size_t at = std::size_t{frames[frame].page - 1} * pageSize;
            if (image.size() < at + pageSize) image.resize(at + pageSize);
            image.replace(at, pageSize, frames[frame].pageData);
            if (frames[frame].commitSize != 0) image.resize(std::size_t{frames[frame].commitSize} * pageSize);
        }
    }
    if (image.size() < 100) return;
    // Without it SQLite reads nothing of a file whose pages are all sound.
    image.replace(0, HEADER_STRING.size(), HEADER_STRING);
    PutBigEndian(image, 16, pageSize == LARGEST_PAGE ? 1 : pageSize, 2);
    // A copy in memory can have no log of its own.
    image[18] = image[19] = 1;
    // The count of pages, which SQLite believes while its number of changes agrees.
    PutBigEndian(image, 28, static_cast<std::uint32_t>(image.size() / pageSize), 4);
    std::copy_n(image.begin() + 24, 4, image.begin() + 92);
}

}  // namespace

namespace {

Salvage Read(const std::string& path, bool isMended) {
    try {
        const std::optional<std::string> file = ReadWhole(path);
        if (isMended && !file) throw SalvageError(fmt::format("{} is gone", path));
        const WriteAheadLog log(isMended ? std::string() : ReadWhole(path + "-wal").value_or(""));
        std::vector<std::uint32_t> pageSizes;
        const auto consider = [&](std::uint32_t size) {
            if (size < SMALLEST_PAGE || size > LARGEST_PAGE || !std::has_single_bit(size)) return;
            if (std::ranges::find(pageSizes, size) == pageSizes.end()) pageSizes.push_back(size);
        };
        if (log.IsRead()) consider(log.PageSize());
        if (file && file->size() >= 100) {
            const std::uint32_t stated = BigEndian16(*file, 16);
            consider(stated == 1 ? LARGEST_PAGE : stated);
            for (std::uint32_t size = SMALLEST_PAGE; size <= LARGEST_PAGE; size *= 2) {
                if (file->size() % size == 0) consider(size);
            }
        }
        consider(4096);

        std::optional<Salvage> best;
        for (const std::uint32_t pageSize : pageSizes) {
            bool wasWhole = false;
            try {
                std::string image = file ? *file : EmptyDatabase(pageSize);
                Prepare(image, pageSize, log);
                Rebuild rebuild(image, pageSize);
                Salvage salvage = rebuild.Make();
                wasWhole = rebuild.wasWhole;
                if (!best || salvage.rows.size() > best->rows.size()) best = std::move(salvage);
            } catch (const DatabaseError& error) {
                // Not even a database in memory could be made.
                if (!best) throw SalvageError(fmt::format("The save cannot be read: {}", error.what()));
            }
            if (wasWhole) break;
        }
        if (!best) throw SalvageError("The save cannot be read");
        return std::move(*best);
    } catch (const std::bad_alloc&) {
        throw SalvageError("There is not enough memory to read the save");
    }
}

}  // namespace

Salvage SalvageSave(const std::string& path) { return Read(path, false); }

Salvage ReadMended(const std::string& path) { return Read(path, true); }
