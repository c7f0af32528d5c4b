#include "engine/platform/database.h"

#include <sqlite3.h>

namespace {

constexpr int BUSY_MILLISECONDS = 2000;

void Check(int result, sqlite3* connection) {
    if (result != SQLITE_OK) throw DatabaseError(sqlite3_errmsg(connection));
}

}  // namespace

Rows::Rows(sqlite3_stmt* statement) : statement(statement, sqlite3_reset) {}

bool Rows::Next() {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result, sqlite3_db_handle(statement.get()));
    return result == SQLITE_ROW;
}

std::int64_t Rows::Number(int column) const { return sqlite3_column_int64(statement.get(), column); }

std::string Rows::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column));
    return text ? std::string(text, sqlite3_column_bytes(statement.get(), column)) : std::string();
}

void Rows::Bind(int place, std::int64_t number) {
    Check(sqlite3_bind_int64(statement.get(), place, number), sqlite3_db_handle(statement.get()));
}

void Rows::Bind(int place, std::string_view text) {
    // An empty view may have no address, which would bind as NULL.
    const char* start = text.empty() ? "" : text.data();
    Check(sqlite3_bind_text64(statement.get(), place, start, text.size(), SQLITE_TRANSIENT, SQLITE_UTF8),
          sqlite3_db_handle(statement.get()));
}

Database::Database(const std::string& file, const char* schema) : connection(nullptr, sqlite3_close) {
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(file.c_str(), &opened);
    connection.reset(opened);
    sqlite3_busy_timeout(opened, BUSY_MILLISECONDS);
    const std::string setUp =
        std::string("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL; BEGIN IMMEDIATE;") + schema + "; COMMIT";
    if (result != SQLITE_OK || sqlite3_exec(opened, setUp.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        throw DatabaseError(file + ": " + sqlite3_errmsg(opened));
    }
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
