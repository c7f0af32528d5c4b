/*
 * Draws the card of the current chapter and wires the tab's buttons. InitUI reads the chapter from
 * the session each time, so whatever changes it while the tab is open must call InitUI afterwards,
 * as the arrows do. The tab also redraws whenever it is enabled and, at one step of the tutorial,
 * points at Play.
 */
#include "home/battle_tab/battle_menu_ui.h"

#include <fmt/core.h>

#include "battle/sound_manager.h"
#include "config/formulas/cal_util.h"
#include "config/so_container.h"
#include "config/so_stage_data.h"
#include "daily/blessings/blessing_popup.h"
#include "daily/quests/daily_quest_data_so.h"
#include "daily/quests/daily_quest_popup.h"
#include "daily/rewards/daily_reward_popup.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/constants.h"
#include "framework/observer.h"
#include "framework/ui/popup_manager.h"
#include "home/ranking/ranking_popup.h"
#include "home/settings/setting_popup.h"
#include "home/shell/main_menu_ui.h"
#include "save/session_player.h"
#include "save/session_run.h"
#include "services/analytics/analytics_utils.h"
#include "services/analytics/ui_cache.h"
#include "tutorial/focus_item.h"

REGISTER_COMPONENT(BattleMenuUI);

namespace {

// The stored level counts from 0 and is shown from 1, held to the range 1 to 30: 0 gives 1, 29
// gives 30, and 35 gives 30 as well.
int HighestLevelShown(int chapter) {
    constexpr int LAST_LEVEL = 30;
    return std::clamp(SessionPref::GetHighestLevelChapter(chapter), 0, LAST_LEVEL - 1) + 1;
}

}  // namespace

void BattleMenuUI::Declare(Fields& fields) {
    fields.Required("chapterTitle", chapterTitle);
    fields.Required("highestLevelTxt", highestLevelTxt);
    fields.Required("crownStatScale", crownStatScale);
    fields.Required("icon", icon);
    fields.Required("playButton", playButton);
    fields.Required("preChapterBtn", preChapterBtn);
    fields.Required("nextChapterBtn", nextChapterBtn);
    fields.Required("dailyQuestBtn", dailyQuestBtn);
    fields.Required("dailyRewardBtn", dailyRewardBtn);
    fields.Required("settingBtn", settingBtn);
    fields.Required("rankingBtn", rankingBtn);
    fields.Required("blessingBtn", blessingBtn);
    fields.Required("focusItem", focusItem);
}

void BattleMenuUI::OnCreate() {
    playButton->OnClick(OnClickPlay);
    dailyQuestBtn->OnClick(OpenDailyQuestPopup);
    dailyRewardBtn->OnClick(OpenDailyRewardPopup);
    blessingBtn->OnClick(OnClickBlessing);
    settingBtn->OnClick(OnClickSetting);
    rankingBtn->OnClick(OnClickRanking);
    // The arrows need the instance, to redraw it; the other handlers are static.
    preChapterBtn->OnClick(Callback([this] { OnClickChangeChapter(-1); }));
    nextChapterBtn->OnClick(Callback([this] { OnClickChangeChapter(1); }));
}

void BattleMenuUI::OnEnable() {
    InitUI();
    UICache::CurrentScreen() = "Battle";
    // The step advances as soon as the hint is shown, not when Play is tapped, so enabling the tab
    // again does not repeat it.
    if (SessionPref::GetCurrentTutorialStep() != TutorialConstance::Step::STEP_FIRST_CLICK_PLAY) return;
    focusItem->ShowView(playButton);
    SessionPref::NextTutorialStep();
}

void BattleMenuUI::OnStart() {
    DailyQuestDataSO::OnDailyQuestUpdate.AddListener(this, &BattleMenuUI::OnDailyQuestUpdate);
    Observer::AddEvent(ObserverKey::ON_GET_DAILY_REWARD, this, &BattleMenuUI::OnClaimDailyReward);
}

void BattleMenuUI::OnDestroy() {
    DailyQuestDataSO::OnDailyQuestUpdate.RemoveListener(this, &BattleMenuUI::OnDailyQuestUpdate);
    Observer::RemoveActionEvent(ObserverKey::ON_GET_DAILY_REWARD, this, &BattleMenuUI::OnClaimDailyReward);
}

void BattleMenuUI::InitUI() {
    const auto& chapters = SOContainer::GetSO<SOStageData>()->StageDatas;
    const int chapter = SessionPref::GetCurrentChapter();
    // A locked chapter can still be looked at; it just has no Play button.
    const bool isLocked = chapter > SessionPref::GetLastChapterUnlocked();

    // at() throws for an index beyond the configured chapters.
    icon->sprite = chapters.at(chapter).Icon;
    chapterTitle->SetText(fmt::format("CHAPTER {}", chapter + 1));
    // Up to seven significant digits without trailing zeros: 1.5 stays 1.5 and 2.0 shows as 2.
    crownStatScale->SetText(
        fmt::format("<size=60%><sprite index=0/></size> x {:.7g}", CalCrown::GetCrownScale(chapter + 1)));
    // The zero-based index equals the shown number of the chapter before: on CHAPTER 3 the index
    // is 2, so the text names 2.
    highestLevelTxt->SetText(isLocked ? fmt::format("Pass Level {} To Unlock", chapter)
                                      : fmt::format("Highest Level: {}", HighestLevelShown(chapter)));
    SetActive(playButton, !isLocked);
    SetActive(preChapterBtn, chapter > 0);
    // With five chapters the forward arrow is gone at index 4, where 4 + 1 is no longer below 5.
    SetActive(nextChapterBtn, chapter + 1 < std::ssize(chapters));
}

// No range is checked here; the arrows hidden by InitUI keep the step within the list.
void BattleMenuUI::OnClickChangeChapter(int step) {
    SessionPref::StepChapter(step);
    InitUI();
    SoundManager::Instance->ActiveSFXSound(TagType::Click);
}

void BattleMenuUI::OnClickPlay() {
    // Cleared before the battle is entered, so that a flag left from an earlier dungeon does not
    // go along.
    SessionPref::ActiveDungeon(false);
    MainMenuUI::EnterBattle();
    // The chapter sent counts from 0: CHAPTER 1 is sent as 0.
    AnalyticsUtils::LogEventsAPI(EventKey::PLAY_BUTTON_CLICK, {{"map", SessionPref::GetCurrentChapter()}});
}

void BattleMenuUI::OpenDailyQuestPopup() {
    PopupManager::ShowPopup<DailyQuestPopup>();
    AnalyticsUtils::LogEventsAPI(EventKey::HOME_QUEST_BUTTON_CLICK);
}

void BattleMenuUI::OpenDailyRewardPopup() {
    PopupManager::ShowPopup<DailyRewardPopup>();
    AnalyticsUtils::LogEventsAPI(EventKey::HOME_DAILY_REWARD_BUTTON_CLICK);
}

void BattleMenuUI::OnClickBlessing() {
    PopupManager::ShowPopup<BlessingPopup>();
    AnalyticsUtils::LogEventsAPI(EventKey::HOME_BLESSING_CLICK);
}

void BattleMenuUI::OnClickSetting() { PopupManager::ShowPopup<SettingPopup>(); }

void BattleMenuUI::OnClickRanking() { OpenRanking(); }
