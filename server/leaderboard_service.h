#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/api_message.h"
#include "server/leaderboard_store.h"

// A board whose values are chapter × CHAPTER_WEIGHT + level.
struct BoardRange {
    std::string name;
    // The number of levels in each chapter. A player who has won a chapter's last level is on the level after it.
    std::vector<int> levels;

    bool Holds(int value) const;
};

struct LeaderboardSettings {
    // The game's campaign chapters and dungeons.
    static std::vector<BoardRange> GameBoards();

    std::vector<BoardRange> boards = GameBoards();
    // A token that goes unused for this long ends, and its player logs in again.
    std::chrono::seconds tokenIdleTime = DEFAULT_TOKEN_IDLE_TIME;
};

// The whole backend. The HTTP front and the game's embedded use both go through Handle.
class LeaderboardService {
public:
    static constexpr std::size_t MAX_BODY_BYTES = 4096;

    // Creates the file when it is missing; throws when it cannot be used.
    explicit LeaderboardService(const std::string& databaseFile, LeaderboardSettings settings = {});
    ~LeaderboardService();

    // Any thread. A write is on the disk before it is answered with 200, and any other answer has changed nothing. A
    // write that cannot be made for now, as while a backup holds the file or the disk is full, is answered 503 with a
    // time to wait; reads go on.
    ApiAnswer Handle(const ApiRequest& request);

    // One batch of the sweep of tokens that have ended, short enough that a request waits behind it no more than a
    // few milliseconds. Gives whether more may be left; the caller lets the requests in line go first before it asks
    // for the next batch. A batch that cannot be written leaves its tokens for the next sweep. One thread at a time.
    bool SweepEndedTokens();
    // How long the server lets requests go first between the batches of a sweep, and how long it waits between sweeps.
    static constexpr std::chrono::milliseconds SWEEP_PAUSE{10};
    static constexpr std::chrono::hours SWEEP_INTERVAL{1};

    static ApiAnswer ErrorAnswer(int status, std::string_view reason);

private:
    static ApiAnswer Unavailable(std::chrono::seconds wait);

    const std::string databaseFile;
    const LeaderboardSettings settings;
    std::mutex mutex;
    std::unique_ptr<LeaderboardStore> store;
    // The sweep's own connection to the file, used only by the thread that sweeps.
    std::optional<Database> copier;
};
