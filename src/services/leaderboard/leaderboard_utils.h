#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "server/api_message.h"
#include "services/leaderboard/leaderboard_entry.h"

struct NameAndAvatar {
    std::string name;
    // Another player's may lie outside the avatar table.
    int avatarId = 0;

    bool operator==(const NameAndAvatar&) const = default;
};

namespace LeaderboardUtils {

inline constexpr int STATISTIC_PARSE_STEP = CHAPTER_WEIGHT;
inline constexpr int RANDOM_NAME_LENGTH = 5;
// In characters. It leaves room for "_" and the avatar's digit.
inline constexpr int MAX_PLAYER_NAME_LENGTH = MAX_DISPLAY_NAME_CHARACTERS - 2;

std::string GetDisplayName(std::string_view playerName, int avatarId);
// A player without a display name is given a random one, different each time.
NameAndAvatar GetPlayerNameByDisplayName(const LeaderboardEntry& entry);
NameAndAvatar RandomNameAndAvatar();

// Between 2005 and {2, 5}.
std::array<int, 2> ParseIntToArrayValue(int value);
int ParseArrayValueToInt(std::span<const int> array);

}  // namespace LeaderboardUtils
