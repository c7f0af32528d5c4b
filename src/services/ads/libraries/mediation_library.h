#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/ads/libraries/ad_library.h"

enum class BannerSize { Standard, Large };

struct MediationEvents {
    using WithError = std::function<void(std::string description)>;

    Action initialized;
    Action impressionData;
    struct {
        Action available, unavailable, opened, clicked, rewarded, showFailed, closed;
        WithError loadFailed;
    } video;
    struct {
        Action ready, loadFailed, opened, clicked, showSucceeded, showFailed, closed;
    } interstitial;
    struct {
        Action loaded, clicked;
        WithError loadFailed;
    } banner;
};

// The client of the mediation service. It keeps a rewarded video loaded by itself.
class MediationLibrary : public AdLibrary {
public:
    // What the game has told it.
    struct Setup {
        std::string appKey;
        bool hasConsent = false;
        std::map<std::string, std::string> metaData;
        bool tracksNetworkState = false;
        bool isPaused = false;
    };

    void Declare(Fields& fields) override;

    void ValidateIntegration() const;
    void Init(std::string appKey);
    void SetConsent(bool given) { setup.hasConsent = given; }
    void SetMetaData(const std::string& key, std::string value) { setup.metaData[key] = std::move(value); }
    void ShouldTrackNetworkState(bool track) { setup.tracksNetworkState = track; }
    // While the application is paused it starts no loads of its own.
    void OnApplicationPause(bool paused) { setup.isPaused = paused; }
    const Setup& GetSetup() const { return setup; }

    bool IsRewardedVideoAvailable() const { return hasVideo; }
    void LoadRewardedVideo();
    void ShowRewardedVideo();

    bool IsInterstitialReady() const { return hasInterstitial; }
    void LoadInterstitial();
    void ShowInterstitial();

    // A banner shows as soon as it has loaded. One of the size that is up already waits for its turn to refresh.
    void LoadBanner(BannerSize size, BannerPosition position);
    void HideBanner();
    void DestroyBanner();

    MediationEvents events;

private:
    Routine Later(float seconds, Action load);
    void ServeBanner(BannerSize size, BannerPosition position);

    float videoRetrySeconds = 0;
    float bannerRefreshSeconds = 0;
    std::array<float, ENUM_COUNT<BannerSize>> bannerHeights{};
    Template<> bannerTemplate;

    Setup setup;
    bool hasVideo = false;
    bool hasInterstitial = false;
    RoutineHandle videoRetry;
    RoutineHandle bannerRefresh;
    Handle<Object> banner;
    std::optional<BannerSize> shownBannerSize;
};
