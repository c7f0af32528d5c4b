/*
 * Draws one blessing's slot and starts that blessing, either free or after a rewarded video. Draw
 * rebuilds the whole view from the blessing's data and the session's note of free use; it runs
 * when the slot is enabled and on each update of the blessing. Both ways of starting end in
 * Activate and differ in the duration they pass.
 */
#include <fmt/core.h>

#include "config/blessing_data_so.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/constants.h"
#include "framework/ui/pop_in.h"
#include "framework/ui/ui_sounds.h"
#include "save/session_rewards.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"

namespace {

// One blessing in the popup: its level and value, and either its time left or the way to start it.
class BlessingSlotItem : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override { Draw(); }
    void OnStart() override;

    BlessingDataSO& Blessing() const { return *SOContainer::GetBlessing(blessingSo); }
    void Draw();
    void DrawLevel() const;
    void DrawOffer() const;
    void OnClickFree();
    void OnClickWatchAds();
    void Activate(float seconds) const;

    // Chooses the blessing for this slot; Blessing() looks it up anew on each call.
    BlessingType blessingSo{};
    Handle<Object> emblem;
    Handle<Object> activeBlessingGo;
    Handle<Object> activeShowAdsGo;
    Handle<Object> activeTimeGo;
    Handle<Object> deActiveWhenAutoBlessingGo;
    Handle<Image> imgFillExp;
    Handle<Button> btnWatchAds;
    Handle<Button> btnFree;
    Handle<Label> blessingNameTxt;
    Handle<Label> blessingDescriptionTxt;
    Handle<Label> buffValueText;
    Handle<Label> buffTimeTxt;
    Handle<Label> levelTxt;
    Handle<Label> levelProgressTxt;
    Handle<Label> activeMinuteTxt;
};

}  // namespace

REGISTER_COMPONENT(BlessingSlotItem);

void BlessingSlotItem::Declare(Fields& fields) {
    fields.Required("blessingSo", blessingSo);
    fields.Required("emblem", emblem);
    fields.Required("activeBlessingGo", activeBlessingGo);
    fields.Required("activeShowAdsGo", activeShowAdsGo);
    fields.Required("activeTimeGo", activeTimeGo);
    fields.Optional("deActiveWhenAutoBlessingGo", deActiveWhenAutoBlessingGo);
    fields.Required("imgFillExp", imgFillExp);
    fields.Required("btnWatchAds", btnWatchAds);
    fields.Required("btnFree", btnFree);
    fields.Required("blessingNameTxt", blessingNameTxt);
    fields.Required("blessingDescriptionTxt", blessingDescriptionTxt);
    fields.Required("buffValueText", buffValueText);
    fields.Required("buffTimeTxt", buffTimeTxt);
    fields.Required("levelTxt", levelTxt);
    fields.Required("levelProgressTxt", levelProgressTxt);
    fields.Required("activeMinuteTxt", activeMinuteTxt);
}

void BlessingSlotItem::OnCreate() { Blessing().onUpdateBlessing.AddListener(this, &BlessingSlotItem::Draw); }

void BlessingSlotItem::OnStart() {
    btnWatchAds->OnClick(this, &BlessingSlotItem::OnClickWatchAds);
    btnFree->OnClick(this, &BlessingSlotItem::OnClickFree);
}

void BlessingSlotItem::Draw() {
    const BlessingDataSO& blessing = Blessing();
    blessingNameTxt->SetText(blessing.blessingName);
    blessingDescriptionTxt->SetText(blessing.blessingDescription);
    // Shows up to seven significant digits and drops trailing zeros, so 1.5 gives "x1.5" and 2
    // gives "x2".
    buffValueText->SetText(fmt::format("x{:.7g}", blessing.BlessingValue()));
    activeBlessingGo->SetActive(blessing.IsActive());
    activeTimeGo->SetActive(blessing.IsActive());
    activeMinuteTxt->SetText(blessing.TimeRemaining());
    DrawLevel();
    DrawOffer();
}

void BlessingSlotItem::DrawLevel() const {
    const BlessingDataSO& blessing = Blessing();
    const int owned = blessing.playerInfo.ownedActiveTime;
    const int cost = blessing.CostUpgradeNextLevel();
    levelTxt->SetText(std::to_string(blessing.playerInfo.level));
    levelProgressTxt->SetText(blessing.IsMax() ? "MAX" : fmt::format("{}/{}", owned, cost));
    // The casts keep the fraction, which integer division would cut to 0: 5 owned of 20 fills
    // 0.25. More owned than the cost, such as 30 of 20, would give 1.5 and is held at 1.
    imgFillExp->fillAmount = std::min(static_cast<float>(owned) / static_cast<float>(cost), 1.0f);
}

// Picks one of three states. While the blessing is active both offers and the duration are hidden.
// Otherwise the free button shows until the free use is spent, and the ad offer takes its place
// after that.
void BlessingSlotItem::DrawOffer() const {
    const bool isOffered = !Blessing().IsActive();
    const bool isFree = !SessionPref::IsUseFreeBlessing(blessingSo);
    SetActive(btnFree, isOffered && isFree);
    SetActive(activeShowAdsGo, isOffered && !isFree);
    SetActive(buffTimeTxt, isOffered);
    // These words are not computed from the durations that the click handlers pass to Activate, so
    // a change to those constants has to be repeated here.
    buffTimeTxt->SetText(isFree ? "10 Minutes" : "20 Minutes");
}

void BlessingSlotItem::OnClickFree() {
    Activate(DataConstance::ACTIVE_TIME_BLESSING_FREE);
    // Spends the free use, so that DrawOffer turns to the ad once the blessing is no longer
    // active.
    SessionPref::UseFreeBlessing(blessingSo);
    AnalyticsUtils::LogEventsAPI(EventKey::BLESSING_WATCH_FREE, {{"type", blessingSo}});
}

void BlessingSlotItem::OnClickWatchAds() {
    AdsManager::Instance().ShowRewardedVideo(Callback([this](bool earned) {
        // An unearned video changes nothing, and the offer stays as it was.
        if (earned) Activate(DataConstance::ACTIVE_TIME_BLESSING_ADS);
    }));
    // Logged for each click whatever the video's result, so it counts requests rather than
    // rewards.
    AnalyticsUtils::LogEventsAPI(EventKey::BLESSING_WATCH_ADS, {{"type", blessingSo}});
}

void BlessingSlotItem::Activate(float seconds) const {
    // Only the pop of the level label depends on the result; the emblem and the sound follow every
    // activation, free or by ad.
    if (Blessing().ActiveBlessing(seconds)) PopIn(levelTxt);
    PopIn(emblem);
    UiSounds::Play(TagType::Upgrade);
}
