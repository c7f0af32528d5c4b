/*
 * Loads the ad settings and picks the unit id for the running platform. Read asks for the block
 * named "ads", and the Declare of each structure ties setting names to its members, so a renamed
 * string no longer fits existing settings while a renamed member does.
 */
#include "services/ads/ad_settings.h"

#include "engine/platform/settings.h"
#include "framework/utils.h"

AdSettings AdSettings::Read() { return Settings::Get<AdSettings>("ads"); }

std::string MediatedNetworkConfig::ADUnitId() const {
    // With useTestId set, iOS gives iOSTestId. Outside Android and iOS the result is a fixed text
    // and not an empty string, so a test for emptiness does not detect an unsupported platform.
    if (Utils::IsAndroid()) return useTestId ? androidTestId : androidUnitId;
    if (Utils::IsIOS()) return useTestId ? iOSTestId : iOSUnitId;
    return "not-supported";
}

void DirectNetworkConfig::Declare(Fields& fields) {
    fields.Required("rewardAdUnitId", rewardAdUnitId);
    fields.Required("appOpenAdUnitId", appOpenAdUnitId);
    fields.Required("isAutoRequestAdOpenApp", isAutoRequestAdOpenApp);
    fields.Required("minTimeShowAppOpenAd", minTimeShowAppOpenAd);
    // The one setting here that may be left out.
    fields.Optional("maxRetryRw", maxRetryRw);
}

void MediatedNetworkConfig::Declare(Fields& fields) {
    fields.Required("useTestId", useTestId);
    fields.Required("androidTestId", androidTestId);
    fields.Required("iOSTestId", iOSTestId);
    fields.Required("androidUnitId", androidUnitId);
    fields.Required("iOSUnitId", iOSUnitId);
    fields.Required("retryLoadSt", retryLoadSt);
    fields.Required("showBannerAfterLoaded", showBannerAfterLoaded);
    fields.Required("bannerPosition", bannerPosition);
    fields.Required("minTimeBwShowInter", minTimeBwShowInter);
}

void AdFaults::Declare(Fields& fields) {
    fields.Required("loads", loads);
    fields.Required("shows", shows);
}

void ConsentFaults::Declare(Fields& fields) {
    fields.Required("update", update);
    fields.Required("load", load);
    fields.Required("dismissal", dismissal);
}

void AdSettings::Declare(Fields& fields) {
    fields.Required("loggerType", loggerType);
    fields.Required("direct", direct);
    fields.Required("mediated", mediated);
    fields.Required("failDirect", failDirect);
    fields.Required("failMediated", failMediated);
    fields.Required("failConsent", failConsent);
}
