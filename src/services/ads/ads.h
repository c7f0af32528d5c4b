#pragma once

#include <functional>
#include <memory>

#include "engine/core/action.h"
#include "services/ads/ads_logger.h"

// Told true when the reward was earned and false when the video could not be shown. A video that is closed early, or
// that never starts, tells it nothing.
using RewardCallback = std::function<void(bool earned)>;

class IInitialAds {
public:
    virtual void Initialize() = 0;
    virtual void SetLogger(std::shared_ptr<IAdsLogger> logger) { Logger = std::move(logger); }

    std::shared_ptr<IAdsLogger> Logger;

protected:
    ~IInitialAds() = default;

    void Report(std::string_view message) const {
        if (Logger) Logger->Log(message);
    }
};

class ICheckValidAds {
public:
    virtual bool IsBannerAvailable() const = 0;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual bool IsRewardedVideoAvailable() const = 0;

protected:
    ~ICheckValidAds() = default;
};

class IShowAds {
public:
    virtual void ShowBanner() = 0;
    virtual void HideBanner() = 0;
    virtual void DestroyBanner() = 0;
    // Either callback may be empty.
    virtual void ShowInterstitial(Action onComplete) = 0;
    virtual void ShowRewardedVideo(RewardCallback onComplete) = 0;

protected:
    ~IShowAds() = default;
};

class IRequestAds {
public:
    virtual void RequestBanner() = 0;
    virtual void RequestInterstitial() = 0;
    virtual void RequestRewardedVideo() = 0;

protected:
    ~IRequestAds() = default;
};

// The adapter of one ad network: a component on the ads manager's object or below it.
class IAds : public IInitialAds, public ICheckValidAds, public IShowAds, public IRequestAds {
public:
    // Passes on the consent and privacy settings, right before Initialize.
    virtual void SetAfterCheckGDPR() = 0;

    // Higher is asked first.
    int OrderExecute = 0;

protected:
    ~IAds() = default;
};
