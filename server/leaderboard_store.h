#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/platform/database.h"
#include "server/board_order.h"

// Counts up from 1 in the order of first logins.
using PlayerId = std::int64_t;

struct KnownDevice {
    std::string idHash;
    std::string model;
    std::string os;
    std::string country;
};

struct BoardScore {
    std::string board;
    int value;
};

struct BoardRow {
    PlayerId player;
    std::string displayName;
    std::string country;
    int value;
    std::int64_t position;
};

// Thrown by a write that cannot be made for now: another program holds the file, or the disk has no room for it or
// fails. It has changed nothing.
struct StoreUnavailable : std::runtime_error {
    StoreUnavailable(const std::string& why, std::chrono::seconds retryAfter)
        : std::runtime_error(why), retryAfter(retryAfter) {}

    // When the write is worth trying again.
    std::chrono::seconds retryAfter;
};

inline constexpr std::chrono::seconds DEFAULT_TOKEN_IDLE_TIME = std::chrono::days(30);

// The leaderboard's tables, and each board's order in memory, read from them at the start. Each write is one
// transaction. One thread at a time.
//
// A write that cannot have the file within a moment, as when a backup or another program holds it, throws
// StoreUnavailable; so does every write for BUSY_TIME after that, so that a file held for long costs the requests in
// line one short wait and not one each. A write that the disk refuses, for want of room or with an error, throws it
// too; as that costs no wait, the next write tries again. Reads never wait for the file, and never write to it when
// it cannot be written.
class LeaderboardStore {
public:
    // How long writes are refused after one that could not have the file.
    static constexpr std::chrono::seconds BUSY_TIME{1};
    // When to try again after the disk refused a write: room is made by hand, which takes longer than a lock.
    static constexpr std::chrono::seconds STORAGE_WAIT{10};

    explicit LeaderboardStore(const std::string& file, std::chrono::seconds tokenIdleTime = DEFAULT_TOKEN_IDLE_TIME);

    // Creates the device's player on first use. The token ends when it has not been used for the idle time, and
    // when the player has logged in eight times since.
    PlayerId Login(const KnownDevice& device, const std::string& tokenHash);
    // Empty for a token that has ended.
    std::optional<PlayerId> PlayerOf(const std::string& tokenHash);
    // Deletes up to `limit` of the tokens that have ended, those of players who never came back, and gives how many.
    int SweepEndedTokens(int limit);
    void SetName(PlayerId player, const std::string& displayName);
    // A player's highest value stands.
    void Submit(PlayerId player, const std::vector<BoardScore>& scores);

    // Highest value first; among equals, whoever got there first.
    std::vector<BoardRow> Page(const std::string& board, std::int64_t start, int count);
    // A page with the player as near its middle as the board's ends allow; empty for a player who is not on it.
    std::vector<BoardRow> Around(const std::string& board, PlayerId player, int count);

    // Makes one transaction of many writes.
    void Batch(const Action& writes);

private:
    // A score that a write replaced, or that it put in its place.
    struct Move {
        std::string board;
        int value;
        std::int64_t arrival;
        PlayerId player;
        bool added;
    };

    // One transaction, which the moves it makes leave in the boards' order once it is on the disk; inside another, a
    // part of that one.
    void Write(const Action& work);
    // The file is read, and not written, when the disk has no room for SQLite's helper files; a later write opens it
    // for writing.
    static Database Open(const std::string& file, bool& writable);
    void OpenForWriting();
    void ReadOrders();
    // Reads the boards' order again when another program, such as an operator's shell, has changed the file.
    void FollowOtherWriters();

    const std::string file;
    bool writable = false;
    Database database;
    std::int64_t tokenIdleTime;
    std::int64_t touchInterval;
    std::map<std::string, BoardOrder, std::less<>> orders;
    // The file's count of commits by other connections, when the order was last read.
    std::int64_t otherCommits = 0;
    std::vector<Move> moves;
    bool writing = false;
    std::chrono::steady_clock::time_point refusingUntil;
    // Of the log, for the disk's refusals.
    std::chrono::steady_clock::time_point quietUntil;
};
