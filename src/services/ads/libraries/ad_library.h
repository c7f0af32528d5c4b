#pragma once

#include "engine/scene/template.h"
#include "services/ads/ad_settings.h"
#include "services/ads/libraries/client_library.h"

class HouseAd;

// What the two networks' clients share: the house ad that both serve, and the failures that the settings ask for.
class AdLibrary : public ClientLibrary {
public:
    void Declare(Fields& fields) override;

protected:
    static constexpr const char* NO_FILL = "No fill";

    bool NextLoadFails() { return UseUp(faults.loads); }
    bool NextShowFails() { return UseUp(faults.shows); }
    // Raises `clicked` for every tap on the card's button. `onFinished` runs on the main thread.
    void ShowHouseAd(bool rewarded, const Action& clicked, const std::function<void(bool watchedToEnd)>& onFinished);

    AdFaults faults;

private:
    static bool UseUp(int& count);

    Template<HouseAd> houseAdTemplate;
};
