#pragma once

#include <functional>
#include <string>

#include "services/leaderboard/backend_client.h"

// The game's leaderboard. Nothing here waits: callbacks run on the main thread in a later frame, so a component
// passes them through Callback().
namespace LeaderboardManager {

inline constexpr int MAX_AVATAR = 9;
inline constexpr const char* CAMPAIGN_BOARD = "campaign_board";
inline constexpr const char* DUNGEON_BOARD = "dungeon_board";

using OnComplete = std::function<void(bool succeeded)>;

// Once it has succeeded, every recorded campaign level pushes the score. A login, a score push or a name that the game
// gives by itself, when the server refuses it for now (too many requests, too busy, failing) or does not answer, is
// sent again after a wait that grows, or longer when the server says. A token refused before anything has worked with
// it counts as a refused login. Nothing retries a call that the server refused otherwise, nor one that the player
// made.
void Login();
bool IsLoggedIn();
// Its id is empty until the login has succeeded.
const LoginResult& PlayerLoginResult();

void UpdatePlayerDisplayName(const std::string& playerName, const OnComplete& completeAction = {});
void UpdatePointPlayer();
// Both count from 1. Without a login nothing is sent and nothing called back; while a refused push waits to be sent
// again, the best progress waits with it, and nothing is called back either.
void UpdateCampaignStatistic(int chapter, int level, const OnComplete& completeAction = {});
void UpdateDungeonStatistic(int chapter, int level);

// These two call nothing back when they fail.
void GetLeaderboardTop3(const std::string& board, BackendClient::OnEntries onLoadComplete);
void GetLeaderboardAroundPlayer(const std::string& board, BackendClient::OnEntries onLoadComplete);
// Tells -1 when the player is not on the board.
void GetPlayerGlobalRankPosition(const std::string& board, const std::function<void(int)>& onLoadComplete,
                                 const Action& onLoadFail);

}  // namespace LeaderboardManager
