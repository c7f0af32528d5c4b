#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/core/action.h"

struct sqlite3;
struct sqlite3_stmt;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}

    // True when the fault lies in what the file holds, so that trying again cannot help.
    bool IsDamage() const;
    // True when another connection held the file for longer than the wait for it.
    bool IsBusy() const;
    // True when the disk refused or failed what SQLite asked of it: no room, a quota, a file system that has become
    // read-only or gives errors. The work that failed is not committed, and may succeed once the disk allows it.
    bool IsStorageFault() const;

    int code;
};

// The answer to one statement, read a row at a time.
class QueryRows {
public:
    bool Next();
    std::int64_t Number(int column) const;
    std::string Text(int column) const;

private:
    friend class Database;

    explicit QueryRows(sqlite3_stmt* statement);
    void Bind(int place, std::int64_t number);
    void Bind(int place, std::string_view text);

    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> statement;
};

// An SQLite file whose commits are on the disk when they return. One thread at a time. Throws DatabaseError.
class Database {
public:
    // Creates the file when it is missing, and runs `schema`.
    Database(const std::string& file, const char* schema);
    // Opens a file that nobody is writing and leaves it as it is, also on a full or read-only disk.
    static Database ForReading(const std::string& file);
    // Opens a damaged copy for what it still holds, also when the list of tables names a page that the file lacks.
    static Database ForSalvage(const std::string& file);

    // Throws when the file is damaged anywhere.
    void CheckIntegrity();
    // How long a statement waits for another connection to let go of the file, 2 s at the start.
    void SetLockWait(std::chrono::milliseconds wait);

    // Values are bound to the statement's parameters. A statement is compiled once and shared, so its earlier QueryRows
    // must be gone before it is asked again.
    template <class... Values>
    QueryRows Query(std::string_view sql, const Values&... values) {
        QueryRows rows(Compiled(sql));
        [[maybe_unused]] int place = 0;
        (rows.Bind(++place, values), ...);
        return rows;
    }

    template <class... Values>
    void Run(std::string_view sql, const Values&... values) {
        for (QueryRows rows = Query(sql, values...); rows.Next();) continue;
    }

    // All of the work or none of it. Inside another transaction it becomes part of that one.
    void Transaction(const Action& work);

private:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    Database(const std::string& file, std::string_view options, const std::string& setUp, bool leaveAsFound);
    sqlite3_stmt* Compiled(std::string_view sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> connection;
    std::map<std::string, Statement, std::less<>> statements;
};
