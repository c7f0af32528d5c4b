#pragma once

#include <vector>

#include "framework/singletons.h"
#include "services/ads/ads.h"

// Hands each request for an ad to the first network that has one ready.
class AdsManager : public BehaviourSingleton<AdsManager>, public IInitialAds, public ICheckValidAds, public IShowAds {
public:
    void Declare(Fields& fields) override;

    void Initialize() override;
    // Gives it to every adapter.
    void SetLogger(std::shared_ptr<IAdsLogger> logger) override;

    bool IsBannerAvailable() const override { return FirstWith(&IAds::IsBannerAvailable) != nullptr; }
    bool IsInterstitialAvailable() const override { return FirstWith(&IAds::IsInterstitialAvailable) != nullptr; }
    bool IsRewardedVideoAvailable() const override { return FirstWith(&IAds::IsRewardedVideoAvailable) != nullptr; }

    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;
    void ShowInterstitial(Action onComplete) override;
    // The callback may run inside this call, much later, or never: a component passes it through Callback().
    void ShowRewardedVideo(RewardCallback onComplete) override;

private:
    void OnStart() override;
    IAds* FirstWith(bool (ICheckValidAds::*isAvailable)() const) const;
    bool SkipsAds() const;

    // They share this object's lifetime.
    std::vector<IAds*> _ads;
    bool _isNotInitialized = true;
    bool isAutoInitialize = true;
    bool isAutoSkipOnEditor = true;
};
