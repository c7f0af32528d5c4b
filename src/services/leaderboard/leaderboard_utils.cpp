/*
 * Joins a player's name and avatar number into one display name and splits it again, and packs
 * small numbers into a single int and back.
 */
#include "services/leaderboard/leaderboard_utils.h"

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/game_util_text.h"
#include "services/leaderboard/leaderboard_manager.h"

std::string LeaderboardUtils::GetDisplayName(std::string_view playerName, int avatarId) {
    return fmt::format("{}_{}", playerName, avatarId);
}

NameAndAvatar LeaderboardUtils::GetPlayerNameByDisplayName(const LeaderboardEntry& entry) {
    const std::string& displayName = entry.displayName;
    if (displayName.empty()) {
        const NameAndAvatar standIn = RandomNameAndAvatar();
        Log::Error("{}  {}  {}", displayName, entry.playerId, standIn.name);
        return standIn;
    }
    // The last underscore splits, since a name may hold some of its own: "Ann_B_7" gives "Ann_B"
    // and 7.
    const std::size_t cut = displayName.rfind('_');
    if (cut == std::string::npos) return {displayName, 0};

    int avatarId = 0;
    const char* end = displayName.data() + displayName.size();
    // The digits must run to the very end, so "Ann_7x" gives avatar 0. A number too large for an
    // int leaves avatarId at 0 as well.
    const bool isNumber = std::from_chars(displayName.data() + cut + 1, end, avatarId).ptr == end;
    return {displayName.substr(0, cut), isNumber ? avatarId : 0};
}

NameAndAvatar LeaderboardUtils::RandomNameAndAvatar() {
    return {GameUtil::RandomString(RANDOM_NAME_LENGTH), Random::Range(0, LeaderboardManager::MAX_AVATAR)};
}

std::array<int, 2> LeaderboardUtils::ParseIntToArrayValue(int value) {
    return {value / STATISTIC_PARSE_STEP, value % STATISTIC_PARSE_STEP};
}

int LeaderboardUtils::ParseArrayValueToInt(std::span<const int> array) {
    int value = 0;
    // Each element moves the earlier ones up by one step: {2, 5} gives 2 * STATISTIC_PARSE_STEP +
    // 5, and an empty array gives 0.
    for (const int element : array) value = value * STATISTIC_PARSE_STEP + element;
    return value;
}
