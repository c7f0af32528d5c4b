/*
 * Declares the adapter that passes ad requests on to MediationLibrary and keeps, between the
 * library's events, the callbacks, counters and times that decide what is loaded or shown next.
 */
#pragma once

#include <string>

#include "engine/scene/pause_listener.h"
#include "services/ads/ad_settings.h"
#include "services/ads/network_adapter.h"

class MediationLibrary;

// The mediation service, which has rewarded videos, interstitials and banners.
class MediatedNetworkAds : public NetworkAdapter, public PauseListener {
public:
    void Declare(Fields& fields) override;
    void SetAfterCheckGDPR() override;
    void Initialize() override;

    bool IsRewardedVideoAvailable() const override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardCallback onComplete) override;

    bool IsInterstitialAvailable() const override;
    void RequestInterstitial() override;
    void ShowInterstitial(Action onComplete) override;

    bool IsBannerAvailable() const override { return _isBannerLoaded; }
    void RequestBanner() override;
    void ShowBanner() override;
    void HideBanner() override;
    void DestroyBanner() override;

private:
    void OnApplicationPause(bool paused) override;
    void Subscribe();
    void OnInitialized();
    void CompleteReward(bool earned) const;

    void OnInterstitialReady();
    void OnInterstitialLoadFailed();
    void OnInterstitialShown();
    void RetryInterstitial();

    void OnBannerLoaded();
    void OnBannerLoadFailed(std::string error);

    Handle<MediationLibrary> library;
    MediatedNetworkConfig adsCfg;
    RewardCallback _onRewardedVideoComplete;
    Action _onInterAdsComplete;
    // True from the start of a load until the library tells of a result; it keeps a second load
    // from starting meanwhile.
    bool _isOnLoadInter = false;
    // Failures since the last success, used as the exponent of the retry delay.
    int _reloadInterCount = 0;
    // In the seconds of Time::RealNow, set by Initialize and by each showing.
    double _lastTimeWatchInter = 0;
    bool _isBannerLoaded = false;
    // Loads started by RequestBanner since a banner last loaded.
    int _reloadBannerCount = 0;
    // Stays 0, as the library reloads videos by itself.
    [[maybe_unused]] int _reloadVideoCount = 0;
};
