#pragma once

#include <optional>
#include <string>
#include <vector>

// Two capitals of ISO 3166, such as "VN".
using CountryCode = std::string;
inline constexpr const char* UNKNOWN_COUNTRY = "Unknown";

struct PlayerLocation {
    std::optional<CountryCode> countryCode;
};

struct PlayerProfile {
    std::string displayName;
    std::vector<PlayerLocation> locations;
};

// One row of a board.
struct LeaderboardEntry {
    std::string playerId;
    // Empty while the player has none.
    std::string displayName;
    int statValue = 0;
    // Counted from 0.
    int position = 0;
    PlayerProfile profile;
};
