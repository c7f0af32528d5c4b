/*
 * Declares an adapter that serves rewarded videos through the interface AdsManager uses, and
 * app-open ads through methods of its own. It holds at most one ad of each of these kinds, which
 * the next load replaces. The formats it lacks answer false or do nothing.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/platform/calendar.h"
#include "services/ads/ad_settings.h"
#include "services/ads/network_adapter.h"

struct DirectAd;
class DirectAdLibrary;

// The network that is asked first. It has rewarded videos and app-open ads.
class DirectNetworkAds : public NetworkAdapter {
public:
    // AdsManager sorts by this number from high to low, so adapters below 10 are asked later.
    DirectNetworkAds() { OrderExecute = 10; }

    void Declare(Fields& fields) override;
    void SetAfterCheckGDPR() override {}
    void Initialize() override;

    bool IsRewardedVideoAvailable() const override;
    void RequestRewardedVideo() override;
    void ShowRewardedVideo(RewardCallback onComplete) override;

    bool IsAppOpenAdAvailable() const;
    void RequestAppOpenAd();
    void ShowAppOpenAd();
    // Starts no cool-down, and does not keep the callback.
    void ShowAppOpenAd(const Action& onComplete);

    // With these two false, AdsManager moves on to the next adapter and does not reach the empty
    // methods below.
    bool IsBannerAvailable() const override { return false; }
    bool IsInterstitialAvailable() const override { return false; }
    void RequestBanner() override {}
    void RequestInterstitial() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void DestroyBanner() override {}
    void ShowInterstitial(Action /*onComplete*/) override {}

    // Run after an app-open ad has closed or failed to show. This class never sets it, and it may
    // be empty.
    Action _onCompleteAppOpenAd;

private:
    void RequestRewardedVideoSoon();
    void LoadRewardedVideo();
    void OnRewardedLoaded(std::shared_ptr<DirectAd> ad, std::string error);
    void OnRewardedClosed();
    void OnRewardedFailed();
    void CompleteReward(bool earned) const;

    void OnAppOpenLoaded(std::shared_ptr<DirectAd> ad, std::string error);
    void OnAppOpenEnded();
    Routine CoolDown();

    Handle<DirectAdLibrary> library;
    DirectNetworkConfig config;
    std::shared_ptr<DirectAd> _rewardedAd;
    std::shared_ptr<DirectAd> _appOpenAd;
    DateTime _adOpenAppExpireTime;
    RewardCallback _onCompleteRewardAd;
    // What is left of the app-open ad's cool-down.
    float _timeShowAd = 0;
    int _retryRwCount = 0;
};
