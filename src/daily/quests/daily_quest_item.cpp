/*
 * Draws one quest in a list cell and handles taps on its buttons. RefreshCellView takes the quest
 * at dataIndex from the shared quest data, and ShowQuestView remembers it in _questSo and picks
 * the button that fits its state. A tap passes that quest on to the data object, which decides
 * about payment, and DoQuestClaimed shows the result. A bonus quest goes through a rewarded video
 * first. The cell therefore has to be shown a quest before its buttons can be used.
 */
#include "daily/quests/daily_quest_item.h"

#include <fmt/core.h>

#include "daily/quests/daily_quest_data_so.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "framework/game_extensions.h"
#include "framework/ui/effect_get_reward.h"
#include "framework/ui/popup_manager.h"
#include "framework/ui/ui_sounds.h"
#include "home/shell/home_canvas_controller.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"
#include "tutorial/focus_button_controller.h"

REGISTER_COMPONENT(DailyQuestItem);

namespace {

// The data object is const here, but its list holds pointers to quests that can still be changed,
// which is what lets the cell claim them.
const DailyQuestDataSO& DailyQuest() { return *SOContainer::GetSO<DailyQuestDataSO>(); }

}  // namespace

void DailyQuestItem::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("questDescriptionTxt", questDescriptionTxt);
    fields.Required("progressTxt", progressTxt);
    fields.Required("rewardTxt", rewardTxt);
    fields.Required("defaultBtnGo", defaultBtnGo);
    fields.Required("defaultAdsBtnGo", defaultAdsBtnGo);
    fields.Required("completeBtnGo", completeBtnGo);
    fields.Required("completeAdsBtnGo", completeAdsBtnGo);
    fields.Required("doingBtnGo", doingBtnGo);
    fields.Required("receivedBtnGo", receivedBtnGo);
    fields.Required("receivedGo", receivedGo);
    fields.Required("notiGo", notiGo);
    fields.Required("completeBtn", completeBtn);
    fields.Required("completeAdsBtn", completeAdsBtn);
    fields.Required("doingBtn", doingBtn);
    fields.Required("progressView", progressView);
    fields.Required("pointGem", pointGem);
}

void DailyQuestItem::OnStart() {
    // The lambdas read _questSo when the tap comes, so registering once is enough however often
    // the cell changes its quest.
    completeBtn->OnClick(Callback([this] { ClaimQuest(*_questSo); }));
    completeAdsBtn->OnClick(Callback([this] { ClaimAdsQuest(*_questSo); }));
    doingBtn->OnClick(this, &DailyQuestItem::OnClickDoing);
}

// The place is looked up afresh on each call, since a sort may have moved another quest there. An
// index outside the list throws.
void DailyQuestItem::RefreshCellView() { ShowQuestView(*DailyQuest().DailyQuest().at(dataIndex)); }

void DailyQuestItem::ShowQuestView(BaseDailyQuestSO& questSo) {
    _questSo = questSo;
    icon->sprite = questSo.icon;
    questDescriptionTxt->SetText(questSo.QuestDescription());
    rewardTxt->SetText(std::to_string(questSo.gemReward));
    // Both counts become floats before the division, so 3 of 10 gives 0.3 where whole numbers
    // would give 0. valueToComplete must not be zero.
    progressView->SetValue(static_cast<float>(questSo.currentCount) / static_cast<float>(questSo.valueToComplete));
    progressTxt->SetText(fmt::format("{}/{}", questSo.currentCount, questSo.valueToComplete));

    const bool canClaim = questSo.IsCanReward();
    // An open quest is neither claimable nor rewarded. For example, an open bonus quest that is
    // not being done shows defaultAdsBtnGo and none of the other buttons.
    const bool isOpen = !canClaim && !questSo.isRewarded;
    const bool isUntouched = isOpen && !questSo.IsDoing();
    // Every state is written on or off, because the cell may still carry the look of the quest it
    // showed before.
    GameExtensions::SetActive(receivedGo, questSo.isRewarded);
    GameExtensions::SetActive(receivedBtnGo, questSo.isRewarded);
    GameExtensions::SetActive(completeBtnGo, canClaim && !questSo.isBonusQuest);
    GameExtensions::SetActive(completeAdsBtnGo, canClaim && questSo.isBonusQuest);
    GameExtensions::SetActive(doingBtnGo, isOpen && questSo.IsDoing());
    GameExtensions::SetActive(defaultBtnGo, isUntouched && !questSo.isBonusQuest);
    GameExtensions::SetActive(defaultAdsBtnGo, isUntouched && questSo.isBonusQuest);
    notiGo->SetActive(canClaim);
}

void DailyQuestItem::ClaimQuest(BaseDailyQuestSO& quest) const {
    // The effect is played from one of two places: at once when the claim returns true, or from
    // the callback when the payment is reported that way.
    if (DailyQuest().ClaimQuest(quest, [&] { DoQuestClaimed(quest); })) DoQuestClaimed(quest);
    AnalyticsUtils::LogEventsAPI(EventKey::QUEST_CLAIM_NORMAL_QUEST);
}

void DailyQuestItem::ClaimAdsQuest(BaseDailyQuestSO& quest) {
    // The claim waits for the video's result, and a video that was not earned leaves the quest
    // unclaimed.
    AdsManager::Instance().ShowRewardedVideo(
        Callback([this, watchedFor = Handle<BaseDailyQuestSO>(quest)](bool earned) {
            if (earned) ClaimQuest(*watchedFor);
        }));
    AnalyticsUtils::LogEventsAPI(EventKey::QUEST_CLAIM_BONUS_QUEST);
}

// Gives only the effect and the sound, from pointGem in this cell to the gem counter of the home
// canvas. It adds no gems itself.
void DailyQuestItem::DoQuestClaimed(const BaseDailyQuestSO& quest) const {
    const Vec2 counter = HomeCanvasController::Instance->GetGemPoint();
    EffectGetReward::ShowEffect(TagType::Gem, quest.gemReward, pointGem->WorldPosition(), counter);
    UiSounds::Play(TagType::Upgrade);
}

void DailyQuestItem::OnClickDoing() const {
    PopupManager::HidePopup();
    FocusButtonController::Instance->FocusSimple(_questSo->pointUI);
}
