/*
 * Serves rewarded videos, interstitials and banners, and reports on them through its events. Init
 * loads the first video, and after a show or a failure the next one is loaded without being asked
 * for. Interstitials and banners are loaded only on request. hasVideo, hasInterstitial and
 * shownBannerSize record what is ready or on screen, and decide how the next request is answered.
 */
#include "services/ads/libraries/mediation_library.h"

#include "engine/core/log.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"

REGISTER_COMPONENT(MediationLibrary);

void MediationLibrary::Declare(Fields& fields) {
    AdLibrary::Declare(fields);
    fields.Required("videoRetrySeconds", videoRetrySeconds);
    fields.Required("bannerRefreshSeconds", bannerRefreshSeconds);
    fields.Required("bannerHeights", bannerHeights);
    fields.Required("bannerTemplate", bannerTemplate);
    fields.Check(bannerTemplate.PrototypeObject().GetInChildren<Button>(), "bannerTemplate", "a canvas with a button");
}

void MediationLibrary::ValidateIntegration() const {
    if (!setup.hasConsent) Log::Warning("The mediation service was not told of the player's consent.");
}

void MediationLibrary::Init(std::string appKey) {
    setup.appKey = std::move(appKey);
    faults = AdSettings::Read().failMediated;
    Raise(events.initialized);
    LoadRewardedVideo();
}

void MediationLibrary::LoadRewardedVideo() {
    if (hasVideo) return;
    hasVideo = !NextLoadFails();
    if (hasVideo) {
        Raise(events.video.available);
        return;
    }
    Raise(events.video.loadFailed, NO_FILL);
    Raise(events.video.unavailable);
    // A failed show can also lead here while a retry is pending, so the old timer is stopped to
    // keep just one.
    videoRetry.Stop();
    videoRetry = StartRoutine(Later(videoRetrySeconds, [this] { LoadRewardedVideo(); }));
}

void MediationLibrary::ShowRewardedVideo() {
    // The video is given up even if the show fails. With none in hand the first test decides, and
    // no configured show failure is used up.
    if (!std::exchange(hasVideo, false) || NextShowFails()) {
        Raise(events.video.showFailed);
        LoadRewardedVideo();
        return;
    }
    Raise(events.video.opened);
    Raise(events.impressionData);
    ShowHouseAd(true, events.video.clicked, [this](bool watchedToEnd) {
        // The reward is raised before the closing, and the next video is announced after both.
        if (watchedToEnd) Raise(events.video.rewarded);
        Raise(events.video.closed);
        LoadRewardedVideo();
    });
}

void MediationLibrary::LoadInterstitial() {
    // An interstitial in hand is reported ready again without a new load, so it uses up no
    // configured failure.
    hasInterstitial = hasInterstitial || !NextLoadFails();
    Raise(hasInterstitial ? events.interstitial.ready : events.interstitial.loadFailed);
}

void MediationLibrary::ShowInterstitial() {
    if (!std::exchange(hasInterstitial, false) || NextShowFails()) {
        Raise(events.interstitial.showFailed);
        return;
    }
    Raise(events.interstitial.opened);
    Raise(events.impressionData);
    ShowHouseAd(false, events.interstitial.clicked, [this](bool /*watchedToEnd*/) {
        Raise(events.interstitial.showSucceeded);
        Raise(events.interstitial.closed);
    });
}

void MediationLibrary::LoadBanner(BannerSize size, BannerPosition position) {
    // At most one refresh is pending, since a new request replaces it. If a banner of this size is
    // on screen, the next is served after bannerRefreshSeconds; otherwise it is served at once.
    bannerRefresh.Stop();
    if (shownBannerSize == size) {
        bannerRefresh = StartRoutine(Later(bannerRefreshSeconds, [=, this] { ServeBanner(size, position); }));
    } else {
        ServeBanner(size, position);
    }
}

void MediationLibrary::HideBanner() {
    bannerRefresh.Stop();
    // Forgetting the size lets the next LoadBanner serve at once, while the object itself is kept
    // for reuse.
    shownBannerSize.reset();
    if (banner) banner->SetActive(false);
}

void MediationLibrary::DestroyBanner() {
    HideBanner();
    if (banner) std::exchange(banner, nullptr)->Destroy();
}

// A load that falls due while the setup is paused waits for the pause to end.
Routine MediationLibrary::Later(float seconds, Action load) {
    co_await WaitRealSeconds(seconds);
    while (setup.isPaused) co_await NextFrame();
    load();
}

void MediationLibrary::ServeBanner(BannerSize size, BannerPosition position) {
    if (NextLoadFails()) {
        Raise(events.banner.loadFailed, NO_FILL);
        return;
    }
    if (!banner) {
        banner = bannerTemplate.Create(&object());
        banner->GetInChildren<Button>()->OnClick([this] { Raise(events.banner.clicked); });
    }
    banner->SetActive(true);
    shownBannerSize = size;

    Object& strip = banner->GetInChildren<Button>()->object();
    const Vec2 edge(0.5f, position == BannerPosition::Top ? 1 : 0);
    strip.SetAnchors({edge, edge, edge});
    // The size is the index into the list, so bannerHeights needs an entry for each BannerSize, in
    // the order of their values.
    strip.SetSize({strip.Size().x, bannerHeights.at(static_cast<std::size_t>(size))});
    Raise(events.banner.loaded);
}
