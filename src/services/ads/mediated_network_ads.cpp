/*
 * Runs rewarded videos, interstitials and banners through MediationLibrary and reports what
 * happens to them. Initialize reads the settings, subscribes and starts the library, whose
 * initialized event then requests the first banner and interstitial. From there the library's
 * events drive the work: a failed interstitial is retried after a growing delay, a shown one makes
 * way for the next load, and a failed banner is requested again up to a limit. The load counters,
 * the loading flag and the time of the last interstitial carry the state from one event to the
 * next.
 */
#include "services/ads/mediated_network_ads.h"

#include "engine/core/log.h"
#include "engine/scene/time.h"
#include "services/ads/libraries/mediation_library.h"
#include "services/analytics/analytics_event.h"

REGISTER_COMPONENT(MediatedNetworkAds);

namespace Event = AnalyticsEvent::Ads;

void MediatedNetworkAds::Declare(Fields& fields) { fields.Required("library", library); }

void MediatedNetworkAds::SetAfterCheckGDPR() {
    library->SetConsent(true);
    library->SetMetaData("is_child_directed", "false");
    library->ShouldTrackNetworkState(true);
}

void MediatedNetworkAds::Initialize() {
    // Read before anything is requested, as the retry limit, the banner position and the pause
    // between interstitials come from it.
    adsCfg = AdSettings::Read().mediated;
    _isOnLoadInter = false;
    library->ValidateIntegration();
    // First, or the events that starting raises would have no listener.
    Subscribe();
    library->Init(adsCfg.ADUnitId());
    // Counts as a showing, so the first interstitial also has to wait out minTimeBwShowInter.
    _lastTimeWatchInter = Time::RealNow();
}

void MediatedNetworkAds::Subscribe() {
    library->events.initialized = OnMainThread(*this, &MediatedNetworkAds::OnInitialized);

    auto& video = library->events.video;
    // Video loading is only reported, with no retry from here, unlike interstitials and banners.
    video.available = Reporter(Event::ADS_REWARDED_LOADED_SUCCESS);
    video.unavailable = Reporter(Event::ADS_REWARDED_LOAD_FAIL);
    video.loadFailed = OnMainThread(*this, [this](const std::string& error) { Report("Load ad error: " + error); });
    video.opened = Reporter(Event::ADS_REWARDED_SHOW_SUCCESS);
    video.clicked = Reporter(Event::ADS_REWARDED_CLICK);
    video.rewarded = OnMainThread(*this, [this] { CompleteReward(true); });
    video.showFailed = OnMainThread(*this, [this] { CompleteReward(false); });

    auto& interstitial = library->events.interstitial;
    interstitial.ready = OnMainThread(*this, &MediatedNetworkAds::OnInterstitialReady);
    interstitial.loadFailed = OnMainThread(*this, &MediatedNetworkAds::OnInterstitialLoadFailed);
    interstitial.opened = Reporter(Event::ADS_BANNER_START_SHOW);
    interstitial.clicked = Reporter(Event::ADS_INTER_CLICK);
    interstitial.showSucceeded = OnMainThread(*this, &MediatedNetworkAds::OnInterstitialShown);
    interstitial.showFailed = OnMainThread(*this, &MediatedNetworkAds::RetryInterstitial);

    auto& banner = library->events.banner;
    banner.loaded = OnMainThread(*this, &MediatedNetworkAds::OnBannerLoaded);
    banner.loadFailed = OnMainThread(*this, &MediatedNetworkAds::OnBannerLoadFailed);
    banner.clicked = Reporter(Event::ADS_BANNER_CLICK);
}

void MediatedNetworkAds::OnInitialized() {
    RequestBanner();
    RequestInterstitial();
}

void MediatedNetworkAds::OnApplicationPause(bool paused) {
    Log::Message("The application is {}.", paused ? "paused" : "resumed");
    library->OnApplicationPause(paused);
}

bool MediatedNetworkAds::IsRewardedVideoAvailable() const { return library->IsRewardedVideoAvailable(); }

void MediatedNetworkAds::RequestRewardedVideo() {
    if (!IsRewardedVideoAvailable()) library->LoadRewardedVideo();
}

void MediatedNetworkAds::ShowRewardedVideo(RewardCallback onComplete) {
    _onRewardedVideoComplete = std::move(onComplete);
    if (!IsRewardedVideoAvailable()) return;
    Report(Event::ADS_REWARDED_START_SHOW);
    library->ShowRewardedVideo();
}

void MediatedNetworkAds::CompleteReward(bool earned) const {
    // Calls a copy, because the callback may ask for another video, and ShowRewardedVideo would
    // then replace the stored function while it runs.
    if (const RewardCallback onComplete = _onRewardedVideoComplete) onComplete(earned);
    Report(earned ? Event::ADS_REWARDED_COMPLETE : Event::ADS_REWARDED_SHOW_FAIL);
}

bool MediatedNetworkAds::IsInterstitialAvailable() const {
    // With a minimum of 30 seconds and a showing at 100, a ready ad is available only after 130;
    // at exactly 130 it is not yet.
    return Time::RealNow() - _lastTimeWatchInter > adsCfg.minTimeBwShowInter && library->IsInterstitialReady();
}

void MediatedNetworkAds::RequestInterstitial() {
    if (_isOnLoadInter || IsInterstitialAvailable()) return;
    _isOnLoadInter = true;
    library->LoadInterstitial();
}

void MediatedNetworkAds::ShowInterstitial(Action onComplete) {
    if (!IsInterstitialAvailable()) return;
    _onInterAdsComplete = std::move(onComplete);
    library->ShowInterstitial();
}

void MediatedNetworkAds::OnInterstitialReady() {
    _reloadInterCount = 0;
    _isOnLoadInter = false;
    Report(Event::ADS_INTER_LOADED_SUCCESS);
}

void MediatedNetworkAds::OnInterstitialLoadFailed() {
    RetryInterstitial();
    Report(Event::ADS_INTER_LOAD_FAIL);
}

void MediatedNetworkAds::OnInterstitialShown() {
    if (_onInterAdsComplete) _onInterAdsComplete();
    _reloadInterCount = 0;
    // Cleared ahead of RequestInterstitial, which returns at once while the flag is set.
    _isOnLoadInter = false;
    _lastTimeWatchInter = Time::RealNow();
    RequestInterstitial();
    Report(Event::ADS_INTER_SHOW_DONE);
}

void MediatedNetworkAds::RetryInterstitial() {
    _isOnLoadInter = false;
    // The count goes up first, so failures in a row wait 2, 4, then 8 seconds. A successful load
    // or showing sets it back to 0.
    AfterRealSeconds(BackOff(++_reloadInterCount), [this] { RequestInterstitial(); });
}

void MediatedNetworkAds::RequestBanner() {
    // With retryLoadSt at 3, three requests in a row start a load, the first one included; the
    // fourth returns here until a banner loads and resets the count.
    if (_reloadBannerCount >= adsCfg.retryLoadSt || !adsCfg.showBannerAfterLoaded) return;
    ++_reloadBannerCount;
    library->LoadBanner(BannerSize::Standard, adsCfg.bannerPosition);
}

void MediatedNetworkAds::ShowBanner() {
    // Loading is also what puts a banner up. The loaded event of the large one leads back here
    // through OnBannerLoaded, and the library holds that repeat until the refresh is due.
    if (_isBannerLoaded) library->LoadBanner(BannerSize::Large, adsCfg.bannerPosition);
}

void MediatedNetworkAds::HideBanner() { library->HideBanner(); }

void MediatedNetworkAds::DestroyBanner() { library->DestroyBanner(); }

void MediatedNetworkAds::OnBannerLoaded() {
    _isBannerLoaded = true;
    _reloadBannerCount = 0;
    ShowBanner();
    Report(Event::ADS_BANNER_LOADED_SUCCESS);
}

void MediatedNetworkAds::OnBannerLoadFailed(std::string error) {
    Log::Message("A banner failed to load: {}", error);
    // A large banner that fails also ends up here, and the request that follows is for the
    // standard size.
    RequestBanner();
    Report(Event::ADS_BANNER_LOAD_FAIL);
}
