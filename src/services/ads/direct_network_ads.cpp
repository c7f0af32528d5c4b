/*
 * Keeps a rewarded video in supply, and loads and shows app-open ads, through DirectAdLibrary.
 * Initialize starts the rewarded cycle: wait, load, show, then wait again once the ad has closed
 * or failed. The library answers on a thread of its own, so this class's handlers go through
 * OnMainThread before they touch its fields. App-open ads are loaded on request, and are held back
 * by an expiry time and by a cool-down that a routine counts down.
 */
#include "services/ads/direct_network_ads.h"

#include "engine/core/log.h"
#include "services/ads/libraries/direct_ad_library.h"
#include "services/analytics/analytics_event.h"

REGISTER_COMPONENT(DirectNetworkAds);

namespace Event = AnalyticsEvent::Ads;

namespace {

constexpr float REQUEST_DELAY = 2;
constexpr float COOL_DOWN_STEP = 2;
constexpr int APP_OPEN_LIFETIME = 4 * 60 * 60;

void Discard(std::shared_ptr<DirectAd>& ad) {
    // The pointer is cleared before Destroy runs, so the field does not keep a destroyed ad; an
    // empty one is left alone.
    if (ad) std::exchange(ad, nullptr)->Destroy();
}

}  // namespace

void DirectNetworkAds::Declare(Fields& fields) { fields.Required("library", library); }

void DirectNetworkAds::Initialize() {
    config = AdSettings::Read().direct;
    library->Initialize(OnMainThread(*this, &DirectNetworkAds::RequestRewardedVideoSoon));
    StartRoutine(CoolDown());
}

bool DirectNetworkAds::IsRewardedVideoAvailable() const { return _rewardedAd && _rewardedAd->CanShowAd(); }

void DirectNetworkAds::RequestRewardedVideo() {
    // The count is passed before it is raised, so the first request gives BackOff 0 and further
    // ones 1, 2 and so on, until a closed ad resets it.
    AfterRealSeconds(BackOff(_retryRwCount++), [this] { LoadRewardedVideo(); });
}

void DirectNetworkAds::ShowRewardedVideo(RewardCallback onComplete) {
    // Kept in a member because a failed show is reported to OnRewardedFailed, which has no other
    // way to reach the callback.
    _onCompleteRewardAd = std::move(onComplete);
    if (!IsRewardedVideoAvailable()) return;
    Report(Event::ADS_REWARDED_START_SHOW);
    library->ShowRewarded(*_rewardedAd, OnMainThread(*this, &DirectNetworkAds::CompleteReward));
}

void DirectNetworkAds::RequestRewardedVideoSoon() {
    AfterRealSeconds(REQUEST_DELAY, [this] { RequestRewardedVideo(); });
}

void DirectNetworkAds::LoadRewardedVideo() {
    Discard(_rewardedAd);
    Log::Message("Loading a rewarded ad.");
    library->Load(config.rewardAdUnitId, OnMainThread(*this, &DirectNetworkAds::OnRewardedLoaded));
}

void DirectNetworkAds::OnRewardedLoaded(std::shared_ptr<DirectAd> ad, std::string error) {
    if (!ad) {
        Log::Error("Rewarded ad failed to load an ad with error : {}", error);
        RequestRewardedVideo();
        Report(Event::ADS_REWARDED_LOAD_FAIL);
        return;
    }
    _rewardedAd = std::move(ad);
    // The handlers are set before the ad is shown, since the library copies them as the show
    // starts.
    _rewardedAd->onClicked = Reporter(Event::ADS_REWARDED_CLICK);
    _rewardedAd->onOpened = Reporter(Event::ADS_REWARDED_SHOW_SUCCESS);
    _rewardedAd->onClosed = OnMainThread(*this, &DirectNetworkAds::OnRewardedClosed);
    _rewardedAd->onFailed = OnMainThread(*this, &DirectNetworkAds::OnRewardedFailed);
    Report(Event::ADS_REWARDED_LOADED_SUCCESS);
}

void DirectNetworkAds::OnRewardedClosed() {
    _retryRwCount = 0;
    RequestRewardedVideoSoon();
    Report(Event::ADS_REWARDED_COMPLETE);
}

void DirectNetworkAds::OnRewardedFailed() {
    CompleteReward(false);
    RequestRewardedVideoSoon();
    Report(Event::ADS_REWARDED_SHOW_FAIL);
}

void DirectNetworkAds::CompleteReward(bool earned) const {
    // A copy, since the callback may ask for the next video and so replace itself.
    if (const RewardCallback onComplete = _onCompleteRewardAd) onComplete(earned);
}

bool DirectNetworkAds::IsAppOpenAdAvailable() const {
    return _appOpenAd && _appOpenAd->CanShowAd() && _timeShowAd <= 0 && Calendar::LocalNow() < _adOpenAppExpireTime;
}

void DirectNetworkAds::RequestAppOpenAd() {
    Discard(_appOpenAd);
    library->Load(config.appOpenAdUnitId, OnMainThread(*this, &DirectNetworkAds::OnAppOpenLoaded));
}

void DirectNetworkAds::ShowAppOpenAd() {
    if (!IsAppOpenAdAvailable()) return;
    _timeShowAd = config.minTimeShowAppOpenAd;
    library->ShowAppOpen(*_appOpenAd);
}

void DirectNetworkAds::ShowAppOpenAd(const Action& /*onComplete*/) {
    if (IsAppOpenAdAvailable()) library->ShowAppOpen(*_appOpenAd);
}

void DirectNetworkAds::OnAppOpenLoaded(std::shared_ptr<DirectAd> ad, std::string error) {
    if (!ad) {
        Log::Error("App open ad failed to load an ad with error : {}", error);
        return;
    }
    _appOpenAd = std::move(ad);
    // The lifetime counts from loading, not from showing: an ad loaded at 09:00 is no longer
    // available at 13:00.
    _adOpenAppExpireTime = Calendar::LocalNow().AddSeconds(APP_OPEN_LIFETIME);
    _appOpenAd->onClosed = _appOpenAd->onFailed = OnMainThread(*this, &DirectNetworkAds::OnAppOpenEnded);
}

void DirectNetworkAds::OnAppOpenEnded() {
    if (_onCompleteAppOpenAd) _onCompleteAppOpenAd();
    if (config.isAutoRequestAdOpenApp) RequestAppOpenAd();
}

Routine DirectNetworkAds::CoolDown() {
    while (true) {
        co_await WaitSeconds(COOL_DOWN_STEP);
        // Steps of 2 can overshoot, so 5 falls to 3, 1 and then -1, which is why availability is
        // tested with <= 0 and not with equality.
        if (_timeShowAd > 0) _timeShowAd -= COOL_DOWN_STEP;
    }
}
