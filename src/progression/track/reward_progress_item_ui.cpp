/*
 * Runs one chest of the reward track, from its closed look through opening to the handing out of
 * its rewards. Progress and the stored claims decide which of three looks is shown. A tap on a
 * closed chest toggles its reward info; a tap on a ready one starts the animation, and a delayed
 * call grants the rewards and records the claim. The controller's blockOpenReward flag is shared
 * by the chests, so that one opens at a time.
 */
#include "progression/track/reward_progress_item_ui.h"

#include <fmt/core.h>

#include "battle/sound_manager.h"
#include "engine/animation/skeleton_animation.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/game_signals.h"
#include "framework/ui/effect_get_reward.h"
#include "home/shell/home_canvas_controller.h"
#include "progression/track/reward_progress_ui.h"
#include "save/session_player.h"
#include "save/session_rewards.h"
#include "services/analytics/analytics_utils.h"
#include "tutorial/focus_button_controller.h"

REGISTER_COMPONENT(TitleRewardProgress);
REGISTER_COMPONENT(RewardProgressItemUI);

namespace {

constexpr float INFO_SECONDS = 0.25f;
// The wait between the tap on a ready chest and the granting of its rewards.
constexpr float OPENING_SECONDS = 1;
constexpr int FLYING_GEMS = 10;

// Picks the button to which a newly opened feature's logo is sent. A feature without a case of its
// own goes to the card button, so a new one with its own button needs a case here. Gems do not
// come this way, as GetReward handles them separately.
DestinationType DestinationOf(RewardProgress feature) {
    switch (feature) {
        case RewardProgress::DailyReward: return DestinationType::DailyRewardBtn;
        case RewardProgress::Blessing: return DestinationType::BlessingBtn;
        case RewardProgress::Quest: return DestinationType::DailyQuestBtn;
        case RewardProgress::Shop: return DestinationType::ShopBtn;
        case RewardProgress::Rank: return DestinationType::RankingBtn;
        case RewardProgress::Dungeon: return DestinationType::DungeonBtn;
        default: return DestinationType::CardBtn;
    }
}

Sprite LogoOf(RewardProgress type) { return SOContainer::GetSO<SOProgress>()->GetLogo(type); }

}  // namespace

void TitleRewardProgress::Declare(Fields& fields) { fields.Required("title", title); }

void TitleRewardProgress::Init(const std::string& text) const { title->SetText(text); }

bool RewardProgressItemUI::IsReached(const ProgressRewardData& milestone) {
    const int chapter = SessionPref::GetLastChapterUnlocked();
    const int level = SessionPref::GetHighestLevelChapter(chapter);
    // Pairs compare the chapter first and the level only on a tie. With a stored chapter of 1 and
    // level of 4 the right side is (2, 5): milestones 2-5 and 1-9 are reached, 2-6 is not.
    return std::pair(milestone.chapter, milestone.level) <= std::pair(chapter + 1, level + 1);
}

void RewardProgressItemUI::Declare(Fields& fields) {
    fields.Required("unOpenUI", unOpenUI);
    fields.Required("readyOpenUI", readyOpenUI);
    fields.Required("openedUI", openedUI);
    fields.Required("dot", dot);
    fields.Required("readyOpenAnim", readyOpenAnim);
    fields.Required("infoReward", infoReward);
    fields.Required("rewardInfoContainer", rewardInfoContainer);
    fields.Required("titleTemplate", titleTemplate);
    fields.Required("logoTemplate", logoTemplate);
    fields.Required("prizeIcons", prizeIcons);
    fields.Required("infoLevel", infoLevel);
    fields.Required("unOpenBtn", unOpenBtn);
    fields.Required("readyOpenBtn", readyOpenBtn);
}

void RewardProgressItemUI::Init(const ProgressRewardData& data, RewardProgressUI& controller, int index) {
    // The data and the index must be stored before InitState, which checks progress with the one
    // and the claim with the other.
    _data = data;
    _controller = controller;
    _index = index;
    infoLevel->SetText(fmt::format("{} - {}", data.chapter, data.level));
    InitState();
    // The first reward alone supplies the picture, so the list must not be empty; the titles below
    // cover all the rewards.
    for (const Handle<Image>& icon : prizeIcons) icon->sprite = LogoOf(data.rewards.front().type);
    for (const RewardProgressItem& reward : data.rewards) titleTemplate.Create(rewardInfoContainer).Init(reward.title);
}

bool RewardProgressItemUI::isReadyOpen() const {
    return IsReached(_data) && !SessionPref::IsRewardProgressClaimed(_index);
}

void RewardProgressItemUI::ShowInfoReward(bool isShow) {
    // Stops a running animation first, so that two do not scale the same object at once.
    effect.Kill();
    if (isShow) {
        infoReward->SetActive(true);
        effect = Tween::Scale(infoReward, 0, 1, INFO_SECONDS).RealTime();
    } else {
        effect = Tween::Scale(infoReward, 1, 0, INFO_SECONDS).RealTime();
        // Hidden only at the end, as an earlier switch-off would make the shrinking invisible.
        effect.OnComplete([this] { infoReward->SetActive(false); });
    }
}

void RewardProgressItemUI::AddClickEvent(Action callback) const { readyOpenBtn->OnClick(std::move(callback)); }

void RewardProgressItemUI::OnCreate() {
    unOpenBtn->OnClick(this, &RewardProgressItemUI::OnClickUnOpen);
    readyOpenBtn->OnClick(this, &RewardProgressItemUI::OnClickOpen);
}

void RewardProgressItemUI::InitState() const {
    // One look is on at a time: closed if not reached, ready if reached but unclaimed, opened if
    // reached and claimed. A claim on a milestone that is not reached still shows the closed
    // chest.
    unOpenUI->SetActive(!IsReached(_data));
    readyOpenUI->SetActive(isReadyOpen());
    openedUI->SetActive(IsReached(_data) && !isReadyOpen());
}

void RewardProgressItemUI::OnClickUnOpen() {
    ShowInfoReward(!infoReward->IsActiveSelf());
    _controller->ClearInfoReward(*this);
}

void RewardProgressItemUI::OnClickOpen() {
    // Another chest is still opening, so this tap is dropped before anything changes.
    if (_controller->blockOpenReward) return;
    dot->SetActive(false);
    readyOpenBtn->SetInteractable(false);
    // Held until OpenReward runs, which is what lets other chests be opened again.
    _controller->blockOpenReward = true;
    readyOpenAnim->SetAnimation("open", false);
    SoundManager::Instance->ActiveSFXSound(TagType::GachaOpen);
    Invoke(&RewardProgressItemUI::OpenReward, OPENING_SECONDS);
    AnalyticsUtils::LogEventsAPI(EventKey::HOME_CLAIM_PROGRESS_CHESS,
                                 {{"level", fmt::format("{}-{}", _data.chapter, _data.level)}});
}

void RewardProgressItemUI::OpenReward() {
    _controller->blockOpenReward = false;
    _controller->ClearInfoReward(*this);
    GetReward();
    // Claims are looked up by the index given to Init, so an index must go on meaning the same
    // milestone.
    SessionPref::AddIndexRewardClaimed(_index);
}

void RewardProgressItemUI::GetReward() const {
    const HomeCanvasController& home = *HomeCanvasController::Instance;
    for (const RewardProgressItem& reward : _data.rewards) {
        if (reward.type == RewardProgress::Gem) {
            SessionPref::AddGem(static_cast<int>(reward.value));
            // A battle may have begun since the tap, and then there is no counter to fly to.
            if (!home.IsRunning()) continue;
            // The effect gets a fixed 10 whatever the reward is worth; the real amount was added
            // above.
            EffectGetReward::StartGemEffect(FLYING_GEMS, object().WorldPosition(), home.GetGemPoint());
        } else {
            SessionPref::AddUnlockFeature(reward.type);
            // The unlock is stored at once, but the signal is passed on as the callback of the
            // focus effect. The type is captured by value, so the callback does not depend on this
            // loop.
            OnUnlockFeature(reward.type, [type = reward.type] { GameSignals::OnUnlockFeature.Dispatch(type); });
        }
    }
}

void RewardProgressItemUI::OnUnlockFeature(RewardProgress typeFeature, Action callback) const {
    Object& canvas = HomeCanvasController::Instance->object();
    Image& logo = logoTemplate.Create(&canvas);
    // The sprite has to be set before the size, which is taken from it.
    logo.sprite = LogoOf(typeFeature);
    logo.object().SetSize(logo.NativeSize());
    FocusButtonController::Instance->FocusWithEffect(DestinationOf(typeFeature), canvas, object().WorldPosition(), logo,
                                                     std::move(callback));
}
