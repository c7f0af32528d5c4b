/*
 * Opens the house ad card with its handlers, and counts off the configured failures.
 */
#include "services/ads/libraries/ad_library.h"

#include "engine/scene/authoring.h"
#include "services/ads/libraries/house_ad.h"

void AdLibrary::Declare(Fields& fields) { fields.Required("houseAdTemplate", houseAdTemplate); }

void AdLibrary::ShowHouseAd(bool rewarded, const Action& clicked, const std::function<void(bool)>& onFinished) {
    HouseAd& card = houseAdTemplate.Create(&object());
    card.SetRewarded(rewarded);
    card.onClicked = [this, clicked] { Raise(clicked); };
    card.onFinished = onFinished;
}

// Takes one from the count: a count of 2 makes two calls return true and later ones false.
bool AdLibrary::UseUp(int& count) {
    if (count <= 0) return false;
    --count;
    return true;
}
