/*
 * Shows the result of a run and leads home, with a swinging arrow that picks the multiplier for a
 * rewarded video. InitUI reads the run's crowns, fills the texts, moves the run on if a chapter
 * was opened, and starts the arrow. The crowns themselves were paid by the battle, so this code
 * adds only the bonus on top. Two flags, isBonusPaid and isLeaving, keep late taps and callbacks
 * from paying or leaving twice.
 */
#include "battle_ui/results/game_over_popup.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "battle_ui/results/leave_battle.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/convert_util.h"
#include "framework/ui/effect_get_reward.h"
#include "framework/ui/hide_button_effect.h"
#include "home/shell/home_canvas_controller.h"
#include "save/session_player.h"
#include "save/session_rewards.h"
#include "save/session_run.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(GameOverPopup);

namespace {

constexpr int HIGHEST_LEVEL_SHOWN = 30;
constexpr int LAB_TAB = 3;
constexpr float LEAVE_AFTER_BONUS = 0.1f;

// Levels count from zero and are shown from one, with a ceiling: 0 shows as 1, 29 as 30, and 30
// still as 30.
int LevelNumber(int level) { return std::min(level + 1, HIGHEST_LEVEL_SHOWN); }

template <class Number>
std::string CrownText(Number crowns) {
    return "<size=70%><sprite index=0/></size> " + ConvertUtil::MoneyToString(crowns);
}

void MoveToUnlockedChapter() {
    SessionPref::SetCurrentStage(SessionPref::GetLastChapterUnlocked());
    SessionPref::SetCurrentLevel(0);
}

void LogEvent(bool isWin, int chapter) {
    const char* name = isWin ? EventKey::COMPLETE_WIN_BATTLE : EventKey::COMPLETE_LOSE_BATTLE;
    AnalyticsUtils::LogEventsAPI(name + std::to_string(chapter), {{"level", SessionPref::GetCurrentLevel()}});
}

}  // namespace

void ArrowAngle::Declare(Fields& fields) {
    fields.Required("min", min);
    fields.Required("max", max);
}

void GameOverPopup::Shortcut::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Required("tab", tab);
}

void GameOverPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("highestLevelTxt", highestLevelTxt);
    fields.Required("currentLevelTxt", currentLevelTxt);
    fields.Required("currentLevelInDungeonTxt", currentLevelInDungeonTxt);
    fields.Required("crownArchieTxt", crownArchieTxt);
    fields.Required("normalGetCrownTxt", normalGetCrownTxt);
    fields.Required("bonusValueTxt", bonusValueTxt);
    fields.Required("homeBtn", homeBtn);
    fields.Required("bonusBtn", bonusBtn);
    fields.Required("dungeonHomeBtn", dungeonHomeBtn);
    fields.Required("_hideButtonEffect", _hideButtonEffect);
    fields.Required("spinArrowTrs", spinArrowTrs);
    fields.Required("arrowAngleRewards", arrowAngleRewards);
    fields.Required("crownBonusRewards", crownBonusRewards);
    fields.Required("winHeader", winHeader);
    fields.Required("loseHeader", loseHeader);
    fields.Required("loseGameHelperGo", loseGameHelperGo);
    fields.Required("contentCampaign", contentCampaign);
    fields.Required("contentDungeon", contentDungeon);
    fields.Optional("rotateAngle", rotateAngle);
    fields.Optional("rotateTime", rotateTime);
    fields.Required("optionDownUI", optionDownUI);
    fields.Required("summonCardsUI", summonCardsUI);
    fields.Required("shortcuts", shortcuts);
    // Bands and multipliers are paired by index, so the lists must be of equal length. ShowSpin
    // takes the first multiplier, so there must be one.
    fields.Check(!crownBonusRewards.empty() && crownBonusRewards.size() == arrowAngleRewards.size(),
                 "crownBonusRewards", "a multiplier for each band, and at least one");
}

void GameOverPopup::OnCreate() {
    homeBtn->OnClick(Callback([this] { OnClickHome(true); }));
    // This exit skips the crown flight that the other home button shows.
    dungeonHomeBtn->OnClick(Callback([this] { OnClickHome(false); }));
    bonusBtn->OnClick(this, &GameOverPopup::OnClickBonus);
    for (const Shortcut& shortcut : shortcuts) {
        shortcut.button->OnClick(Callback([this, tab = shortcut.tab] { ShowUI(tab); }));
    }
}

void GameOverPopup::OnStart() {
    SessionPref::SetGameSpeed(1);
    // Time stands still behind the popup, which is why the tweens here run in real time.
    // LeaveBattle sets the scale back to 1.
    Time::SetScale(0);
    SetActive(optionDownUI, !SessionPref::IsTutorial());
    SetActive(summonCardsUI, SessionPref::IsUnlockFeature(RewardProgress::Card));
}

void GameOverPopup::InitUI(bool isWin, bool isGiveUp) {
    runCrowns = SessionPref::GetCrowArchie();
    // No crowns means nothing to multiply, so a campaign run that earned none gets the dungeon
    // layout, which comes without the bonus.
    const bool hasBonus = runCrowns > 0 && !SessionPref::IsDungeon();
    SetActive(contentCampaign, hasBonus);
    SetActive(contentDungeon, !hasBonus);
    _hideButtonEffect->SetEnabled(!SessionPref::IsDungeon() && !isGiveUp);
    PlayOpening();
    // ShowTexts reads the current chapter and level, so it has to run before MoveToUnlockedChapter
    // changes the chapter and sets the level to 0.
    ShowTexts();

    // Read before the run moves on to the chapter that the win opened, so that the win names the chapter cleared: also
    // after a replay of an older one, which opens nothing and where the chapter before it would be named otherwise.
    const int chapter = SessionPref::GetCurrentChapter();
    if (GameManager::Instance->hasUnlockedChapter) MoveToUnlockedChapter();
    ShowSpin();
    SetActive(winHeader, isWin);
    SetActive(loseHeader, !isWin);
    SetActive(loseGameHelperGo, !isWin);
    LogEvent(isWin, chapter);
}

void GameOverPopup::ShowTexts() const {
    const int highest = SessionPref::GetHighestLevelChapter(SessionPref::GetCurrentChapter());
    highestLevelTxt->SetText(fmt::format("Highest Level: {}", LevelNumber(highest)));
    currentLevelTxt->SetText(fmt::format("Level: {}", LevelNumber(SessionPref::GetCurrentLevel())));
    currentLevelInDungeonTxt->SetText(currentLevelTxt->Text());
    crownArchieTxt->SetText(CrownText(RoundToInt(runCrowns)));
    // Reuses the text set on the line before, so the order of the two matters.
    normalGetCrownTxt->SetText("GET " + crownArchieTxt->Text());
}

void GameOverPopup::ShowSpin() {
    _spinSeq.Kill();
    // Gives PayBonus a multiplier from the list even before the arrow has met a band.
    _currentBonusReward = crownBonusRewards.front();
    // With the default values the arrow swings from 89 to -89 degrees in two seconds and back
    // again, without end.
    _spinSeq = Tween::Value(*this, rotateAngle, -rotateAngle, rotateTime, Callback(&GameOverPopup::GetBonusReward))
                   .SetEase(Ease::Linear)
                   .Loops(Tween::FOREVER, LoopType::Yoyo)
                   .RealTime();
}

void GameOverPopup::GetBonusReward(float angle) {
    spinArrowTrs->SetRotation(angle);
    // The first match wins, so an angle on an edge shared by two bands belongs to the earlier one.
    // In a gap between bands the last multiplier stays in force.
    const auto band = std::ranges::find_if(
        arrowAngleRewards, [angle](const ArrowAngle& range) { return range.min <= angle && angle <= range.max; });
    if (band == arrowAngleRewards.end()) return;
    const float multiplier = crownBonusRewards[band - arrowAngleRewards.begin()];
    // Stores the new multiplier and compares it with the old one, so the label is rewritten only
    // when the value changes, not on each tween update.
    if (std::exchange(_currentBonusReward, multiplier) != multiplier) ShowBonusValue();
}

void GameOverPopup::ShowBonusValue() const {
    // The crowns are rounded before they are multiplied, to match the number shown above: 12.6
    // crowns show as 13, and three times that as 39, not 38.
    bonusValueTxt->SetText("GET " + CrownText(_currentBonusReward * static_cast<float>(RoundToInt(runCrowns))));
}

void GameOverPopup::OnClickBonus() {
    if (isBonusPaid || isLeaving) return;
    // Holds the arrow, so that the multiplier on show when the player taps is the one that
    // PayBonus uses.
    _spinSeq.Pause();
    AdsManager::Instance().ShowRewardedVideo(Callback(&GameOverPopup::PayBonus));
}

void GameOverPopup::PayBonus(bool isWatched) {
    // The flag is set only if the video was watched, since the test stops at the first condition;
    // an abandoned video leaves the bonus open.
    if (!isWatched || std::exchange(isBonusPaid, true)) return;
    // The battle has already paid the crowns once.
    const float bonus = runCrowns * (_currentBonusReward - 1);
    FlyCrowns(FloorToInt(bonus));
    SessionPref::AddCrown(bonus);
    ShowBonusValue();
    // The short wait lets the crowns set off before the scene changes. If the player taps home in
    // the meantime, isLeaving turns this call into nothing.
    Tween::DelayedCall(*this, LEAVE_AFTER_BONUS, [this] { OnClickHome(false); }).RealTime();
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_OVER_CLICK_GET_EXTRA);
}

// Only the picture of crowns flying to the home counter; the balance is changed by AddCrown in
// PayBonus.
void GameOverPopup::FlyCrowns(int count) const {
    EffectGetReward::ShowEffect(TagType::Crown, count, bonusBtn->object().WorldPosition(),
                                HomeCanvasController::Instance->GetCrownScreenPoint());
}

void GameOverPopup::OnClickHome(bool showEffect) {
    if (std::exchange(isLeaving, true)) return;
    // Rounded up, so that a fraction of a crown still sends one flying.
    if (showEffect) FlyCrowns(CeilToInt(runCrowns));
    LeaveBattle();
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_OVER_CLICK_NORMAL_GET);
}

void GameOverPopup::ShowUI(int index) {
    // Tested before the tab is switched, so that a late tap cannot change the home screen once
    // leaving has begun.
    if (isLeaving) return;
    HomeCanvasController::Instance->ShowUI(index);
    OnClickHome(true);
    // Any tab other than LAB_TAB is logged as the card tab.
    AnalyticsUtils::LogEventsAPI(index == LAB_TAB ? EventKey::GAME_OVER_CLICK_GOTO_LAB
                                                  : EventKey::GAME_OVER_CLICK_GOTO_CARD);
}
