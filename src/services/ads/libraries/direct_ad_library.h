#pragma once

#include <memory>
#include <string>

#include "services/ads/libraries/ad_library.h"

// A loaded rewarded or app-open ad. It can be shown once.
struct DirectAd {
    bool CanShowAd() const { return !isSpent; }
    void Destroy() { isSpent = true; }

    Action onClicked;
    Action onOpened;
    Action onClosed;
    Action onFailed;
    bool isSpent = false;
};

// The client of the ad network that the game calls directly.
class DirectAdLibrary : public AdLibrary {
public:
    // Either an ad or the text of an error.
    using OnLoaded = std::function<void(std::shared_ptr<DirectAd> ad, std::string error)>;

    void Initialize(const Action& onComplete);
    void Load(const std::string& adUnitId, const OnLoaded& onLoaded);
    void ShowRewarded(DirectAd& ad, const std::function<void(bool hasReward)>& onReward) { Show(ad, onReward); }
    void ShowAppOpen(DirectAd& ad) { Show(ad, nullptr); }

private:
    void Show(DirectAd& ad, const std::function<void(bool)>& onReward);
};
