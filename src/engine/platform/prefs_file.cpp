#include "engine/platform/prefs_file.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cctype>
#include <filesystem>
#include <stdexcept>

#include "engine/core/log.h"

namespace {

namespace fs = std::filesystem;

struct SqlError : std::runtime_error {
    SqlError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    explicit SqlError(sqlite3* db) : SqlError(sqlite3_errcode(db), sqlite3_errmsg(db)) {}

    // SQLITE_ERROR is how a `prefs` table of another shape shows.
    bool IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

    int code;
};

class Statement {
public:
    Statement(sqlite3* db, const char* sql) : db(db) {
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) throw SqlError(db);
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement); }

    Statement& Bind(int place, const std::string& text) {
        sqlite3_bind_text64(statement, place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
        return *this;
    }

    // True while there is a row.
    bool Step() {
        const int result = sqlite3_step(statement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) throw SqlError(db);
        return result == SQLITE_ROW;
    }

    std::string Text(int column) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text ? std::string(text, sqlite3_column_bytes(statement, column)) : "";
    }

private:
    sqlite3* db;
    sqlite3_stmt* statement = nullptr;
};

void Execute(sqlite3* db, const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) != SQLITE_OK) throw SqlError(db);
}

PrefsFile::Connection Connect(const std::string& path, std::string_view options) {
    constexpr int BUSY_MILLISECONDS = 200;
    std::string uri = "file:";
    for (const unsigned char letter : path) {
        uri += std::isalnum(letter) ? std::string(1, static_cast<char>(letter)) : fmt::format("%{:02X}", letter);
    }
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(fmt::format("{}?{}", uri, options).c_str(), &db,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    PrefsFile::Connection connection(db, sqlite3_close);
    if (result != SQLITE_OK) throw SqlError(db);
    sqlite3_busy_timeout(db, BUSY_MILLISECONDS);
    return connection;
}

PrefsFile::Values SelectAll(const std::string& path, std::string_view options, const char* setUp = "") {
    const PrefsFile::Connection db = Connect(path, options);
    // Reading must leave a damaged file and its log as they were found.
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    Execute(db.get(), setUp);

    PrefsFile::Values values;
    if (!Statement(db.get(), "SELECT 1 FROM sqlite_master WHERE name = 'prefs'").Step()) return values;
    for (Statement rows(db.get(), "SELECT key, value FROM prefs"); rows.Step();) values[rows.Text(0)] = rows.Text(1);
    // A broken index reads well but would refuse every write from now on.
    Statement check(db.get(), "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw SqlError(SQLITE_CORRUPT, check.Text(0));
    return values;
}

bool Exists(const std::string& path) {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

}  // namespace

PrefsFile::PrefsFile(const std::string& folder)
    : path((fs::path(folder) / "save.db").string()), connection(nullptr, sqlite3_close) {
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
    connection.reset();
    if (folderLock >= 0) close(folderLock);
}

PrefsFile::Values PrefsFile::Read() const {
    if (!Exists(path)) return {};
    try {
        return ReadRows();
    } catch (const SqlError& error) {
        // Playing on from nothing would write over a save that may be whole.
        if (!error.IsDamage()) throw std::runtime_error(fmt::format("Cannot read {}: {}", path, error.what()));
        SetAside(error.what());
    }
    return {};
}

PrefsFile::Values PrefsFile::ReadRows() const {
    try {
        return SelectAll(path, "mode=rw");
    } catch (const SqlError& error) {
        if (error.IsDamage()) throw;
    }
    // A full or read-only disk has no place for SQLite's helper files. The folder is ours, so it can do without.
    if (!Exists(path + "-wal")) return SelectAll(path, "mode=ro&immutable=1");
    return SelectAll(path, "mode=ro&vfs=unix-none", "PRAGMA locking_mode = EXCLUSIVE");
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
    // A failure closes the connection, which rolls back, and the next attempt starts afresh.
    Connection db = std::move(connection);
    if (!db) {
        db = Connect(path, "mode=rwc");
        Execute(db.get(),
                "PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL;"
                "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    }
    Execute(db.get(), "BEGIN IMMEDIATE");
    for (const auto& [key, value] : changes) {
        if (value) {
            Statement(db.get(), "REPLACE INTO prefs(key, value) VALUES(?, ?)").Bind(1, key).Bind(2, *value).Step();
        } else {
            Statement(db.get(), "DELETE FROM prefs WHERE key = ?").Bind(1, key).Step();
        }
    }
    Execute(db.get(), "COMMIT");
    connection = std::move(db);
}
