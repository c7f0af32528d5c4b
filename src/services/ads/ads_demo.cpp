/*
 * Wires the panel's buttons to the AdsManager singleton, so that ads can be asked for by hand and
 * followed in the log.
 */
#include "services/ads/ads_demo.h"

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "services/ads/ads_manager.h"

REGISTER_COMPONENT(AdsDemo);

void AdsDemo::Declare(Fields& fields) {
    fields.Required("showRewardedBtn", showRewardedBtn);
    fields.Required("loadInterstitialBtn", loadInterstitialBtn);
    fields.Required("showInterstitialBtn", showInterstitialBtn);
    fields.Required("loadBannerBtn", loadBannerBtn);
    fields.Required("destroyBannerBtn", destroyBannerBtn);
}

void AdsDemo::OnCreate() {
    for (Button* button : object().GetAllInChildren<Button>()) {
        const Handle<Label> caption = button->object().GetInChildren<Label>();
        // The handle is captured, not the text, so the log shows the caption as it stands when the
        // button is pressed.
        button->OnClick([caption] { Log::Message("Pressed {}.", caption->Text()); });
    }
    showRewardedBtn->OnClick([] {
        // The inner lambda captures nothing of this panel, so it may run after the panel is gone.
        AdsManager::Instance().ShowRewardedVideo([](bool earned) { Log::Message("Reward earned: {}.", earned); });
    });
    showInterstitialBtn->OnClick([] { AdsManager::Instance().ShowInterstitial(nullptr); });
    loadBannerBtn->OnClick([] { AdsManager::Instance().ShowBanner(); });
    destroyBannerBtn->OnClick([] { AdsManager::Instance().HideBanner(); });
}
