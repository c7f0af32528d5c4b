#pragma once

#include <vector>

#include "config/config_asset.h"
#include "engine/assets/sprite.h"
#include "services/leaderboard/leaderboard_entry.h"

class Fields;

struct CountryInfo {
    CountryCode countryCode;
    Sprite countryFlag;

    void Declare(Fields& fields);
};

struct CountryData : ConfigAsset {
    // The last is the flag of everyone whose country is not among the others.
    std::vector<CountryInfo> countryInfos;

    Sprite GetCountryFlag(const PlayerProfile& profile) const;
    void Declare(Fields& fields);
};
