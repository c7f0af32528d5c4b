#include "server/leaderboard_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <unordered_map>

#include "engine/core/log.h"

namespace {

// A new login leaves the last few tokens valid, as requests that carry them may still be on their way.
constexpr int TOKENS_PER_PLAYER = 8;

// A better score replaces the player's row, so `arrival` tells who got to a value first. `tallies` counts the
// players on each value; positions are read from the order in memory now, and the tallies are kept for the servers
// before it, which read them.
constexpr const char* SCHEMA = R"(
    CREATE TABLE IF NOT EXISTS players(
        id INTEGER PRIMARY KEY, device_hash TEXT NOT NULL UNIQUE, model TEXT NOT NULL, os TEXT NOT NULL,
        country TEXT NOT NULL, name TEXT NOT NULL DEFAULT '');
    CREATE TABLE IF NOT EXISTS tokens(
        id INTEGER PRIMARY KEY, hash TEXT NOT NULL UNIQUE, player INTEGER NOT NULL, last_used INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS tokens_by_player ON tokens(player);
    CREATE TABLE IF NOT EXISTS scores(
        arrival INTEGER PRIMARY KEY, board TEXT NOT NULL, player INTEGER NOT NULL, value INTEGER NOT NULL,
        UNIQUE(board, player));
    CREATE INDEX IF NOT EXISTS ranking ON scores(board, value DESC, arrival, player);
    CREATE TABLE IF NOT EXISTS tallies(
        board TEXT, value INTEGER, players INTEGER NOT NULL, PRIMARY KEY(board, value DESC)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS score_added AFTER INSERT ON scores BEGIN
        INSERT INTO tallies VALUES(new.board, new.value, 1) ON CONFLICT DO UPDATE SET players = players + 1;
    END;
    CREATE TRIGGER IF NOT EXISTS score_removed AFTER DELETE ON scores BEGIN
        UPDATE tallies SET players = players - 1 WHERE board = old.board AND value = old.value;
        DELETE FROM tallies WHERE board = old.board AND value = old.value AND players = 0;
    END
)";

// Long enough for another program's quick change to the file, short enough that the requests in line barely notice.
constexpr auto LOCK_WAIT = std::chrono::milliseconds(50);

// In seconds since 1970, as the file outlives the process.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// Files from before tokens ended: theirs count as used when the file is first opened.
void GiveTokensATimeOfUse(Database& database) {
    bool hasIt = false;
    for (QueryRows columns = database.Query("PRAGMA table_info(tokens)"); columns.Next();) {
        hasIt = hasIt || columns.Text(1) == "last_used";
    }
    database.Transaction([&] {
        if (!hasIt) database.Run("ALTER TABLE tokens ADD COLUMN last_used INTEGER NOT NULL DEFAULT 0");
        database.Run("UPDATE tokens SET last_used = ? WHERE last_used = 0", Now());
        database.Run("CREATE INDEX IF NOT EXISTS tokens_by_use ON tokens(last_used)");
    });
}

std::optional<std::int64_t> FirstNumber(QueryRows rows) {
    return rows.Next() ? std::optional(rows.Number(0)) : std::nullopt;
}

}  // namespace

LeaderboardStore::LeaderboardStore(const std::string& file, std::chrono::seconds tokenIdleTime)
    : file(file),
      database(Open(file, writable)),
      tokenIdleTime(tokenIdleTime.count()),
      // Often enough that a token in use never ends, and seldom enough that reading a board rarely writes.
      touchInterval(std::min<std::int64_t>(this->tokenIdleTime / 8, 3600)) {
    if (writable) GiveTokensATimeOfUse(database);
    ReadOrders();
    database.SetLockWait(LOCK_WAIT);
}

Database LeaderboardStore::Open(const std::string& file, bool& writable) {
    try {
        Database opened(file, SCHEMA);
        writable = true;
        return opened;
    } catch (const DatabaseError& error) {
        std::error_code ignored;
        if (!error.IsStorageFault() || !std::filesystem::exists(file, ignored)) throw;
        Log::Error("The disk has no room for the board's helper files; it is read, and written once there is: {}",
                   error.what());
        writable = false;
        return Database::ForReading(file);
    }
}

void LeaderboardStore::OpenForWriting() {
    try {
        Database opened(file, SCHEMA);
        GiveTokensATimeOfUse(opened);
        opened.SetLockWait(LOCK_WAIT);
        database = std::move(opened);
    } catch (const DatabaseError& error) {
        if (!error.IsStorageFault()) throw;
        throw StoreUnavailable(error.what(), STORAGE_WAIT);
    }
    writable = true;
    ReadOrders();
}

void LeaderboardStore::ReadOrders() {
    otherCommits = FirstNumber(database.Query("PRAGMA data_version")).value();
    orders.clear();
    // In the order of the ranking index, so that each player is appended to their tie.
    for (QueryRows scores = database.Query("SELECT board, value, arrival, player FROM scores "
                                           "ORDER BY board, value DESC, arrival");
         scores.Next();) {
        orders[scores.Text(0)].Add(static_cast<int>(scores.Number(1)), scores.Number(2), scores.Number(3));
    }
}

void LeaderboardStore::FollowOtherWriters() {
    // Its own commits leave the count alone; it costs no read of the file.
    if (FirstNumber(database.Query("PRAGMA data_version")).value() != otherCommits) ReadOrders();
}

PlayerId LeaderboardStore::Login(const KnownDevice& device, const std::string& tokenHash) {
    PlayerId player = 0;
    Write([&] {
        database.Run(
            "INSERT INTO players(device_hash, model, os, country) VALUES(?1, ?2, ?3, ?4) "
            "ON CONFLICT DO UPDATE SET model = ?2, os = ?3, country = ?4",
            device.idHash, device.model, device.os, device.country);
        player = FirstNumber(database.Query("SELECT id FROM players WHERE device_hash = ?", device.idHash)).value();
        const std::int64_t now = Now();
        database.Run("INSERT INTO tokens(hash, player, last_used) VALUES(?, ?, ?)", tokenHash, player, now);
        database.Run(
            "DELETE FROM tokens WHERE id IN "
            "(SELECT id FROM tokens WHERE player = ? ORDER BY id DESC LIMIT -1 OFFSET ?)",
            player, TOKENS_PER_PLAYER);
    });
    return player;
}

int LeaderboardStore::SweepEndedTokens(int limit) {
    int swept = 0;
    Write([&] {
        for (QueryRows gone = database.Query(
                 "DELETE FROM tokens WHERE id IN (SELECT id FROM tokens WHERE last_used < ? LIMIT ?) RETURNING id",
                 Now() - tokenIdleTime, limit);
             gone.Next();) {
            ++swept;
        }
    });
    return swept;
}

std::optional<PlayerId> LeaderboardStore::PlayerOf(const std::string& tokenHash) {
    std::optional<PlayerId> player;
    std::int64_t lastUsed = 0;
    if (QueryRows token = database.Query("SELECT player, last_used FROM tokens WHERE hash = ?", tokenHash);
        token.Next()) {
        player = token.Number(0);
        lastUsed = token.Number(1);
    }
    const std::int64_t now = Now();
    if (!player || now - lastUsed <= touchInterval) return player;
    const bool ended = now - lastUsed > tokenIdleTime;
    // A read must not wait for the file, nor fail with the disk: a token that is not touched now is touched on a later
    // request, and one that has ended is deleted by a later sweep.
    try {
        Write([&] {
            if (ended) {
                database.Run("DELETE FROM tokens WHERE hash = ?", tokenHash);
            } else {
                database.Run("UPDATE tokens SET last_used = ? WHERE hash = ?", now, tokenHash);
            }
        });
    } catch (const StoreUnavailable&) {
    }
    return ended ? std::nullopt : player;
}

void LeaderboardStore::SetName(PlayerId player, const std::string& displayName) {
    Write([&] { database.Run("UPDATE players SET name = ? WHERE id = ?", displayName, player); });
}

void LeaderboardStore::Submit(PlayerId player, const std::vector<BoardScore>& scores) {
    Write([&] {
        for (const auto& [board, value] : scores) {
            for (QueryRows replaced = database.Query(
                     "DELETE FROM scores WHERE board = ? AND player = ? AND value < ? RETURNING value, arrival", board,
                     player, value);
                 replaced.Next();) {
                moves.push_back({board, static_cast<int>(replaced.Number(0)), replaced.Number(1), player, false});
            }
            for (QueryRows added = database.Query("INSERT INTO scores(board, player, value) VALUES(?, ?, ?) ON "
                                                  "CONFLICT DO NOTHING RETURNING arrival",
                                                  board, player, value);
                 added.Next();) {
                moves.push_back({board, value, added.Number(0), player, true});
            }
        }
    });
}

void LeaderboardStore::Batch(const Action& writes) { Write(writes); }

std::vector<BoardRow> LeaderboardStore::Page(const std::string& board, std::int64_t start, int count) {
    FollowOtherWriters();
    const auto order = orders.find(board);
    if (order == orders.end()) return {};
    std::vector<BoardRow> page;
    std::string players;
    for (const auto& [player, value] : order->second.Slice(start, count)) {
        page.push_back({.player = player, .value = value, .position = start++});
        players += fmt::format("{}{}", players.empty() ? "[" : ",", player);
    }
    if (page.empty()) return page;
    // In one statement, as each costs a look at the file's locks.
    std::unordered_map<PlayerId, BoardRow*> rows;
    for (BoardRow& row : page) rows[row.player] = &row;
    for (QueryRows profiles = database.Query(
             "SELECT id, name, country FROM players WHERE id IN (SELECT value FROM json_each(?))", players + "]");
         profiles.Next();) {
        BoardRow& row = *rows.at(profiles.Number(0));
        row.displayName = profiles.Text(1);
        row.country = profiles.Text(2);
    }
    return page;
}

std::vector<BoardRow> LeaderboardStore::Around(const std::string& board, PlayerId player, int count) {
    FollowOtherWriters();
    const auto order = orders.find(board);
    if (order == orders.end()) return {};
    std::optional<std::int64_t> position;
    if (QueryRows mine =
            database.Query("SELECT value, arrival FROM scores WHERE board = ? AND player = ?", board, player);
        mine.Next()) {
        position = order->second.PositionOf(static_cast<int>(mine.Number(0)), mine.Number(1));
    }
    if (!position) return {};
    const std::int64_t last = order->second.Size() - count;
    return Page(board, std::max<std::int64_t>(0, std::min(*position - count / 2, last)), count);
}

void LeaderboardStore::Write(const Action& work) {
    if (writing) return work();
    if (!writable) OpenForWriting();
    if (std::chrono::steady_clock::now() < refusingUntil)
        throw StoreUnavailable("the file was held by another program", BUSY_TIME);
    FollowOtherWriters();
    writing = true;
    try {
        database.Transaction(work);
    } catch (const DatabaseError& error) {
        writing = false;
        moves.clear();
        if (error.IsStorageFault()) {
            // Once a minute, as a full disk may refuse thousands of writes a second.
            if (const auto now = std::chrono::steady_clock::now(); now >= quietUntil) {
                Log::Error("The disk refuses the board's writes, which are answered 503 until it takes them: {}",
                           error.what());
                quietUntil = now + std::chrono::minutes(1);
            }
            throw StoreUnavailable(error.what(), STORAGE_WAIT);
        }
        if (!error.IsBusy()) throw;
        refusingUntil = std::chrono::steady_clock::now() + BUSY_TIME;
        throw StoreUnavailable(error.what(), BUSY_TIME);
    } catch (...) {
        writing = false;
        moves.clear();
        throw;
    }
    writing = false;
    for (const Move& move : moves) {
        BoardOrder& order = orders[move.board];
        if (move.added) {
            order.Add(move.value, move.arrival, move.player);
        } else {
            order.Remove(move.value, move.arrival);
        }
    }
    moves.clear();
}
