/*
 * Routes ad requests to the adapters found among this object's children. OnStart gathers and sorts
 * them, Initialize gives them a logger and starts them, and a show request then goes to the first
 * adapter whose availability test passes. The request can end before that in the editor or, for
 * rewarded videos, when ads are removed.
 */
#include "services/ads/ads_manager.h"

#include <algorithm>

#include "framework/game_signals.h"
#include "framework/utils.h"
#include "save/session_rewards.h"
#include "services/ads/ad_settings.h"
#include "services/analytics/ui_cache.h"

REGISTER_COMPONENT(AdsManager);

namespace {

void RecordResult(bool earned) {
    if (earned) GameSignals::OnWatchAdsComplete.Dispatch();
    AnalyticsUtils::LogEventsAPI(earned ? EventKey::ADS_REWARD_VIDEO_SUCCESS : EventKey::ADS_REWARD_VIDEO_FAIL,
                                 {{"where", UICache::CurrentScreen()}});
}

}  // namespace

void AdsManager::Declare(Fields& fields) {
    BehaviourSingleton::Declare(fields);
    fields.Optional("isAutoInitialize", isAutoInitialize);
    fields.Optional("isAutoSkipOnEditor", isAutoSkipOnEditor);
}

void AdsManager::OnStart() {
    _ads = object().GetAllInChildren<IAds>();
    _isNotInitialized = false;
    // A higher OrderExecute comes first, so 10 is asked before 5; equal ones keep the order in
    // which they were found.
    std::ranges::stable_sort(_ads, std::greater(), &IAds::OrderExecute);
    if (isAutoInitialize) Initialize();
}

void AdsManager::Initialize() {
    // The flag turns false in OnStart once the adapters are gathered, so an earlier call does
    // nothing.
    if (_isNotInitialized) return;
    Logger = LoggerFactory::CreateLogger(AdSettings::Read().loggerType);
    // The logger is handed out before any adapter starts, so that reports made while starting have
    // somewhere to go.
    SetLogger(Logger);
    for (IAds* adapter : _ads) {
        adapter->SetAfterCheckGDPR();
        adapter->Initialize();
    }
}

void AdsManager::SetLogger(std::shared_ptr<IAdsLogger> logger) {
    for (IAds* adapter : _ads) adapter->SetLogger(logger);
}

void AdsManager::ShowBanner() {
    if (SkipsAds()) return;
    if (IAds* adapter = FirstWith(&IAds::IsBannerAvailable)) adapter->ShowBanner();
}

void AdsManager::HideBanner() {
    if (IAds* adapter = FirstWith(&IAds::IsBannerAvailable)) adapter->HideBanner();
}

void AdsManager::DestroyBanner() {
    if (IAds* adapter = FirstWith(&IAds::IsBannerAvailable)) adapter->DestroyBanner();
}

void AdsManager::ShowInterstitial(Action onComplete) {
    if (_isNotInitialized) return;
    if (SkipsAds()) {
        if (onComplete) onComplete();
    } else if (IAds* adapter = FirstWith(&IAds::IsInterstitialAvailable)) {
        adapter->ShowInterstitial(std::move(onComplete));
    }
}

void AdsManager::ShowRewardedVideo(RewardCallback onComplete) {
    if (_isNotInitialized) return;
    // The caller learns the result first; the signal and the analytics event follow.
    const auto finish = [onComplete = std::move(onComplete)](bool earned) {
        if (onComplete) onComplete(earned);
        RecordResult(earned);
    };
    // With ads removed or skipped, the reward is still given without a video, and is recorded as a
    // success.
    if (SessionPref::IsRemoveAds() || SkipsAds()) {
        finish(true);
    } else if (IAds* adapter = FirstWith(&IAds::IsRewardedVideoAvailable)) {
        adapter->ShowRewardedVideo(finish);
    } else {
        Report("ads_not_available");
    }
}

IAds* AdsManager::FirstWith(bool (ICheckValidAds::*isAvailable)() const) const {
    const auto found =
        std::ranges::find_if(_ads, [&](const ICheckValidAds* adapter) { return (adapter->*isAvailable)(); });
    return found == _ads.end() ? nullptr : *found;
}

bool AdsManager::SkipsAds() const { return isAutoSkipOnEditor && Utils::IsEditor(); }
