/*
 * Answers a load with an ad or an error, and shows a loaded ad as a house ad card, raising the
 * ad's handlers along the way.
 */
#include "services/ads/libraries/direct_ad_library.h"

#include "engine/scene/authoring.h"

REGISTER_COMPONENT(DirectAdLibrary);

void DirectAdLibrary::Initialize(const Action& onComplete) {
    faults = AdSettings::Read().failDirect;
    Raise(onComplete);
}

void DirectAdLibrary::Load(const std::string& adUnitId, const OnLoaded& onLoaded) {
    // The empty id is tested first, so it uses up no configured failure.
    if (adUnitId.empty() || NextLoadFails()) {
        Raise(onLoaded, nullptr, adUnitId.empty() ? "No ad unit" : NO_FILL);
    } else {
        Raise(onLoaded, std::make_shared<DirectAd>(), "");
    }
}

void DirectAdLibrary::Show(DirectAd& ad, const std::function<void(bool)>& onReward) {
    // The ad is marked spent before anything else, so a failed show uses it up too.
    if (std::exchange(ad.isSpent, true) || NextShowFails()) {
        Raise(ad.onFailed);
        return;
    }
    Raise(ad.onOpened);
    // onClosed is copied, so the card does not need the ad to outlive it.
    ShowHouseAd(onReward != nullptr, ad.onClicked, [this, onReward, onClosed = ad.onClosed](bool watchedToEnd) {
        if (watchedToEnd) Raise(onReward, true);
        Raise(onClosed);
    });
}
