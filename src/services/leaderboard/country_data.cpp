/*
 * Finds the flag for a player's profile by a linear search through the configured countries, and
 * falls back to the last entry, which is why Declare insists on at least one.
 */
#include "services/leaderboard/country_data.h"

#include <algorithm>

#include "engine/assets/fields.h"
#include "engine/core/log.h"

void CountryInfo::Declare(Fields& fields) {
    fields.Required("countryCode", countryCode);
    fields.Required("countryFlag", countryFlag);
}

Sprite CountryData::GetCountryFlag(const PlayerProfile& profile) const {
    if (!profile.locations.empty()) {
        // Just the first location counts. One without a code is searched for as UNKNOWN_COUNTRY,
        // and logged too if no entry has that code.
        const CountryCode code = profile.locations.front().countryCode.value_or(UNKNOWN_COUNTRY);
        const auto found = std::ranges::find(countryInfos, code, &CountryInfo::countryCode);
        if (found != countryInfos.end()) return found->countryFlag;
        Log::Message("No country: {}   {}", code, profile.displayName);
    }
    return countryInfos.back().countryFlag;
}

void CountryData::Declare(Fields& fields) {
    fields.Required("countryInfos", countryInfos);
    fields.Check(!countryInfos.empty(), "countryInfos", "a fallback flag at least");
}
