#include "engine/platform/database.h"

#include <fmt/core.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/platform/save_place.h"

namespace {

constexpr int BUSY_MILLISECONDS = 2000;

void Check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw DatabaseError(result, sqlite3_errmsg(connection));
}

std::string Uri(const std::string& file, std::string_view options) {
    std::string uri = "file:";
    for (const unsigned char letter : file) uri += fmt::format("%{:02X}", letter);
    return fmt::format("{}?{}", uri, options);
}

}  // namespace

// SQLITE_ERROR is how a table of another shape shows.
bool DatabaseError::IsDamage() const { return code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR; }

bool DatabaseError::IsBusy() const { return (code & 0xFF) == SQLITE_BUSY; }

bool DatabaseError::IsStorageFault() const {
    const int primary = code & 0xFF;
    return primary == SQLITE_FULL || primary == SQLITE_IOERR || primary == SQLITE_READONLY ||
           primary == SQLITE_CANTOPEN;
}

QueryRows::QueryRows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool QueryRows::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::int64_t QueryRows::Number(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string QueryRows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void QueryRows::Bind(int place, std::int64_t number) {
    Check(sqlite3_bind_int64(statement.get(), place, number), sqlite3_db_handle(statement.get()));
}

void QueryRows::Bind(int place, std::string_view text) {
    // An empty view may have no address, which would bind as NULL.
    const char* start = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(statement.get(), place, start, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(statement.get()));
}

Database::Database(const std::string& file, const char* schema)
    : Database(file, "mode=rwc",
               fmt::format("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN IMMEDIATE; {}; COMMIT", schema),
               false) {}

// A connection that is moved over closes before its statements are finalized, and would stay open with the plain close.
Database::Database(const std::string& file, std::string_view options, const std::string& setUp, bool leaveAsFound)
    : connection(nullptr, sqlite3_close_v2) {
    // SQLite would wait for ever to open a pipe in the place of the file or of a helper of it.
    for (const char* part : {"", "-wal", "-shm", "-journal"}) {
        const PathLook look = PathLook::At(file + part);
        if (look.kind == PathLook::Kind::NoFile) {
            throw DatabaseError(SQLITE_CANTOPEN, fmt::format("{}{} is {}, not a file", file, part, look.what));
        }
    }
    sqlite3* opened = nullptr;
    int result = sqlite3_open_v2(Uri(file, options).c_str(), &opened,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI, nullptr);
    connection.reset(opened);
    if (result == SQLITE_OK) {
        sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, static_cast<int>(leaveAsFound), nullptr);
        result = sqlite3_exec(opened, setUp.c_str(), nullptr, nullptr, nullptr);
    }
    if (result != SQLITE_OK) throw DatabaseError(result, file + ": " + sqlite3_errmsg(opened));
}

Database Database::ForReading(const std::string& file) {
    const std::string probe = "SELECT count(*) FROM sqlite_master";
    try {
        // With the right to write, SQLite can recover from a program that was killed.
        return {file, "mode=rw", probe, true};
    } catch (const DatabaseError& error) {
        if (error.IsDamage()) throw;
    }
    // There is no place for SQLite's helper files, which a lone reader can do without.
    std::error_code ignored;
    if (!std::filesystem::exists(file + "-wal", ignored)) return {file, "mode=ro&immutable=1", probe, true};
    return {file, "mode=ro&vfs=unix-none", "PRAGMA locking_mode = EXCLUSIVE;" + probe, true};
}

Database Database::ForSalvage(const std::string& file) {
    // Else SQLite refuses the whole file, tables that are whole included.
    return {file, "mode=rw", "PRAGMA writable_schema = ON; SELECT count(*) FROM sqlite_master", true};
}

void Database::CheckIntegrity() {
    for (const char* pragma : {"PRAGMA integrity_check(1)", "PRAGMA quick_check(1)"}) {
        try {
            QueryRows check = Query(pragma);
            if (check.Next() && check.Text(0) != "ok") throw DatabaseError(SQLITE_CORRUPT, check.Text(0));
            return;
        } catch (const DatabaseError& error) {
            // An index on a function or collation that another build has and this one lacks cannot be compared with
            // its table. The quick check still reads every page.
            if (error.code != SQLITE_ERROR) throw;
        }
    }
    throw DatabaseError(SQLITE_CORRUPT, "the integrity check cannot be made");
}

void Database::SetLockWait(std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(connection.get(), static_cast<int>(wait.count()));
}

void Database::Transaction(const Action& work) {
    if (!sqlite3_get_autocommit(connection.get())) return work();
    Run("BEGIN IMMEDIATE");
    try {
        work();
        Run("COMMIT");
    } catch (...) {
        // Fails harmlessly after the errors that roll back by themselves.
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3_stmt* Database::Compiled(std::string_view sql) {
    if (const auto found = statements.find(sql); found != statements.end()) return found->second.get();
    sqlite3_stmt* compiled = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql.data(), static_cast<int>(sql.size()), &compiled, nullptr),
          connection.get());
    statements.emplace(sql, Statement(compiled, sqlite3_finalize));
    return compiled;
}
