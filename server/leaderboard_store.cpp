#include "server/leaderboard_store.h"

#include <algorithm>
#include <chrono>

namespace {

// A new login leaves the last few tokens valid, as requests that carry them may still be on their way.
constexpr int TOKENS_PER_PLAYER = 8;

// A better score replaces the player's row, so `arrival` tells who got to a value first. `tallies` counts the
// players on each value, which lets a position be found without walking past everyone above it.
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

// A position, as the value that is held there and the number of players who got to that value earlier.
struct Place {
    std::int64_t value;
    std::int64_t earlier;
};

std::optional<Place> PlaceAt(Database& database, const std::string& board, std::int64_t position) {
    QueryRows tallies = database.Query("SELECT value, players FROM tallies WHERE board = ? ORDER BY value DESC", board);
    for (; tallies.Next(); position -= tallies.Number(1)) {
        if (position < tallies.Number(1)) return Place{tallies.Number(0), position};
    }
    return std::nullopt;
}

}  // namespace

LeaderboardStore::LeaderboardStore(const std::string& file, std::chrono::seconds tokenIdleTime)
    : database(file, SCHEMA),
      tokenIdleTime(tokenIdleTime.count()),
      // Often enough that a token in use never ends, and seldom enough that reading a board rarely writes.
      touchInterval(std::min<std::int64_t>(this->tokenIdleTime / 8, 3600)) {
    GiveTokensATimeOfUse(database);
}

PlayerId LeaderboardStore::Login(const KnownDevice& device, const std::string& tokenHash) {
    PlayerId player = 0;
    database.Transaction([&] {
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
        // Those of players who never came back.
        database.Run("DELETE FROM tokens WHERE last_used < ?", now - tokenIdleTime);
    });
    return player;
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
    if (now - lastUsed > tokenIdleTime) {
        database.Run("DELETE FROM tokens WHERE hash = ?", tokenHash);
        return std::nullopt;
    }
    database.Run("UPDATE tokens SET last_used = ? WHERE hash = ?", now, tokenHash);
    return player;
}

void LeaderboardStore::SetName(PlayerId player, const std::string& displayName) {
    database.Run("UPDATE players SET name = ? WHERE id = ?", displayName, player);
}

void LeaderboardStore::Submit(PlayerId player, const std::vector<BoardScore>& scores) {
    database.Transaction([&] {
        for (const auto& [board, value] : scores) {
            database.Run("DELETE FROM scores WHERE board = ? AND player = ? AND value < ?", board, player, value);
            database.Run("INSERT INTO scores(board, player, value) VALUES(?, ?, ?) ON CONFLICT DO NOTHING", board,
                         player, value);
        }
    });
}

std::vector<BoardRow> LeaderboardStore::Page(const std::string& board, std::int64_t start, int count) {
    const std::optional<Place> first = PlaceAt(database, board, start);
    if (!first) return {};
    // The page is cut before the join, so that the rows it skips cost only a step in the index.
    QueryRows rows = database.Query(
        "SELECT player, name, country, value FROM "
        "(SELECT player, value, arrival FROM scores WHERE board = ? AND value <= ? "
        " ORDER BY value DESC, arrival LIMIT ? OFFSET ?) "
        "CROSS JOIN players ON id = player ORDER BY value DESC, arrival",
        board, first->value, count, first->earlier);
    std::vector<BoardRow> page;
    while (rows.Next()) {
        page.push_back({rows.Number(0), rows.Text(1), rows.Text(2), static_cast<int>(rows.Number(3)), start++});
    }
    return page;
}

std::vector<BoardRow> LeaderboardStore::Around(const std::string& board, PlayerId player, int count) {
    const std::optional<std::int64_t> position = PositionOf(board, player);
    if (!position) return {};
    const auto size = FirstNumber(database.Query("SELECT sum(players) FROM tallies WHERE board = ?", board)).value();
    return Page(board, std::max<std::int64_t>(0, std::min(*position - count / 2, size - count)), count);
}

std::optional<std::int64_t> LeaderboardStore::PositionOf(const std::string& board, PlayerId player) {
    return FirstNumber(database.Query(
        "SELECT (SELECT coalesce(sum(players), 0) FROM tallies WHERE board = ?1 AND value > mine.value) + "
        "(SELECT count(*) FROM scores WHERE board = ?1 AND value = mine.value AND arrival < mine.arrival) "
        "FROM scores AS mine WHERE board = ?1 AND player = ?2",
        board, player));
}
