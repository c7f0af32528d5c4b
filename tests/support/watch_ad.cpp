/*
 * Plays through a house ad by polling the scene for a HouseAd object, and throws PlaytestError
 * when none appears or it does not go in time.
 */
#include "support/watch_ad.h"

#include "engine/scene/scenes.h"
#include "playtest/driver.h"
#include "services/ads/libraries/house_ad.h"

bool IsAdShowing() { return Scenes::Find<HouseAd>() != nullptr; }

void WatchAd(Driver& driver) {
    if (!driver.WaitUntil(IsAdShowing, 1)) throw PlaytestError("no ad is showing");
    if (!driver.WaitUntil([] { return !IsAdShowing(); })) throw PlaytestError("the ad does not end");
}

void CloseAdEarly(Driver& driver) {
    driver.AwaitAndTap("HouseAd/closeBtn", 1);
    WatchAd(driver);
}
