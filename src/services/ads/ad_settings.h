#pragma once

#include <string>

#include "services/ads/ads_logger.h"

class Fields;

enum class BannerPosition { Top, Bottom };

struct DirectNetworkConfig {
    std::string rewardAdUnitId;
    std::string appOpenAdUnitId;
    bool isAutoRequestAdOpenApp = false;
    float minTimeShowAppOpenAd = 45;
    // Has no effect: a rewarded video is retried without limit.
    int maxRetryRw = 10;

    void Declare(Fields& fields);
};

struct MediatedNetworkConfig {
    bool useTestId = false;
    std::string androidTestId;
    std::string iOSTestId;
    std::string androidUnitId;
    std::string iOSUnitId;
    int retryLoadSt = 3;
    bool showBannerAfterLoaded = false;
    BannerPosition bannerPosition = BannerPosition::Bottom;
    float minTimeBwShowInter = 90;

    // The app key of the platform that the game runs on.
    std::string ADUnitId() const;
    void Declare(Fields& fields);
};

// How many of a network's next loads and shows fail.
struct AdFaults {
    int loads = 0;
    int shows = 0;

    void Declare(Fields& fields);
};

// The error code that each step of the consent check ends with.
struct ConsentFaults {
    int update = 0;
    int load = 0;
    int dismissal = 0;

    void Declare(Fields& fields);
};

// The settings under `ads`.
struct AdSettings {
    LoggerType loggerType = LoggerType::NoLog;
    DirectNetworkConfig direct;
    MediatedNetworkConfig mediated;
    AdFaults failDirect;
    AdFaults failMediated;
    ConsentFaults failConsent;

    // Throws DataError.
    static AdSettings Read();
    void Declare(Fields& fields);
};
