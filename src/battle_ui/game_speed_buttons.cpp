/*
 * Runs the buttons that speed up the battle. BoosterGameSpeedButton shows one of two variants,
 * depending on whether a speed has been bought. The unbought variant lends a speed for a limited
 * time, and a video raises it to the top one; the bought variant switches freely between normal
 * and unlocked speed. The speed, its cached choice and the time left are kept in SessionPref, and
 * the buttons draw themselves from there.
 */
#include "battle_ui/game_speed_buttons.h"

#include <fmt/core.h>

#include "battle/game_manager.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "framework/convert_util.h"
#include "save/session_pref.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(BoosterGameSpeedButton);
REGISTER_COMPONENT(NotPurchasedGameSpeedButton);
REGISTER_COMPONENT(PurchasedGameSpeedButton);

using namespace GameplayConstance;

namespace {

constexpr float FREE_SPEED = GAME_SPEED_BOOSTER[GAME_SPEED_15_ID];
constexpr float TOP_SPEED = GAME_SPEED_BOOSTER[GAME_SPEED_2_ID];

// Normal speed is 1, so anything above it counts as a running boost.
bool IsBoosted() { return SessionPref::GetCurrentGameSpeed() > 1; }

}  // namespace

void BoosterGameSpeedButton::Declare(Fields& fields) {
    fields.Required("purchaseUI", purchaseUI);
    fields.Required("notPurchaseUI", notPurchaseUI);
}

void BoosterGameSpeedButton::InitUI() const {
    // An id of 0 stands for no purchase.
    const bool isBought = SessionPref::GetGameSpeedID() > 0;
    purchaseUI->SetActive(isBought);
    notPurchaseUI->SetActive(!isBought);
}

void GameSpeedButton::Declare(Fields& fields) { fields.Required("button", button); }

void NotPurchasedGameSpeedButton::Declare(Fields& fields) {
    GameSpeedButton::Declare(fields);
    fields.Required("unactiveUI", unactiveUI);
    fields.Required("unactiveTimerUI", unactiveTimerUI);
    fields.Required("activeUI", activeUI);
    fields.Required("timerUnactiveTimerTxt", timerUnactiveTimerTxt);
    fields.Required("timerActiveTxt", timerActiveTxt);
    fields.Required("speedTxts", speedTxts);
    fields.Optional("x2AdsIcon", x2AdsIcon);
}

void NotPurchasedGameSpeedButton::OnStart() {
    // In the tutorial the button first appears when its boost is running already.
    if (SessionPref::GetTimerGameSpeed() > 0 && !IsBoosted()) ResumeBoost(false);
    InitUI();
}

void NotPurchasedGameSpeedButton::OnUpdate() {
    // The boost's time is not used up while the battle is not being played.
    if (GameManager::IsPlaying()) TimerProgress();
}

void NotPurchasedGameSpeedButton::OnClick() {
    if (!GameManager::IsPlaying()) return;
    if (IsBoosted()) {
        // A running boost can only be raised, by a video, and neither at top speed nor in the
        // tutorial.
        if (SessionPref::GetCurrentGameSpeed() >= TOP_SPEED || SessionPref::IsTutorial()) return;
        // Nothing changes until the result arrives, so a video that earns nothing leaves the
        // present boost as it was.
        AdsManager::Instance().ShowRewardedVideo(Callback(&NotPurchasedGameSpeedButton::OnVideoResult));
        AnalyticsUtils::LogEventsAPI(EventKey::SPEED_UP_X2);
    } else if (timer > 0) {
        // Time is left but the speed is normal, so the last chosen speed returns with its full
        // time.
        ResumeBoost(true);
    } else if (SessionPref::IsTutorial()) {
        BuffGameSpeed(GAME_SPEED_BOOSTER_TUTORIAL, TIMER_GAME_SPEED_2x, true);
    } else {
        BuffGameSpeed(FREE_SPEED, TIMER_GAME_SPEED_1x5, true);
        AnalyticsUtils::LogEventsAPI(EventKey::SPEED_UP_X15);
    }
}

void NotPurchasedGameSpeedButton::OnVideoResult(bool earned) {
    if (!earned) return;
    // A popup may have stopped the battle while the video was on its way, and it must stay stopped.
    const bool wasStopped = Time::Scale() == 0 && !GameManager::IsPlaying();
    BuffGameSpeed(TOP_SPEED, TIMER_GAME_SPEED_2x, true);
    // Only the clock is stopped again; the boost just earned stays stored.
    if (wasStopped) Time::SetScale(0);
}

void NotPurchasedGameSpeedButton::ResumeBoost(bool forceRefresh) {
    // A speed that was never stored reads as 0, which would stop the clock.
    const float chosen = std::max(SessionPref::GetGameSpeedCache(), FREE_SPEED);
    // The time granted follows the speed: below the top one it is the shorter offer's constant,
    // otherwise that of the video.
    BuffGameSpeed(chosen, chosen < TOP_SPEED ? TIMER_GAME_SPEED_1x5 : TIMER_GAME_SPEED_2x, forceRefresh);
}

void NotPurchasedGameSpeedButton::BuffGameSpeed(float timeScale, float time, bool forceRefresh) {
    SessionPref::SetGameSpeed(timeScale);
    // The cached copy outlives the boost: the current speed falls back to 1 when time runs out,
    // and ResumeBoost reads the choice from the cache.
    SessionPref::SaveGameSpeed(timeScale);
    // Without a forced refresh the time is set only when none is left.
    if (forceRefresh || SessionPref::GetTimerGameSpeed() <= 0) SessionPref::SetTimerGameSpeed(time);
    // InitUI reads the timer back from SessionPref, so the time has to be stored before this.
    InitUI();
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_UP_SPEED_CLICK);
}

void NotPurchasedGameSpeedButton::TimerProgress() {
    if (!IsBoosted() || timer <= 0) return;
    timer -= Time::RealStep();
    // Stored at every step, so that InitUI, which reloads the timer, does not bring back time
    // already spent.
    SessionPref::SetTimerGameSpeed(timer);
    DrawTimer();
    // The last step may overshoot: 0.01 less a step of 0.02 leaves -0.01, which counts as run out.
    if (timer > 0) return;
    // The speed must drop before InitUI, which picks the look from it.
    SessionPref::SetGameSpeed(1);
    InitUI();
}

void NotPurchasedGameSpeedButton::InitUI() {
    timer = SessionPref::GetTimerGameSpeed();
    const bool hasTime = timer > 0;
    // Exactly one of the three looks is on: no time left, time left but not running, or running.
    unactiveUI->SetActive(!hasTime);
    unactiveTimerUI->SetActive(hasTime && !IsBoosted());
    activeUI->SetActive(hasTime && IsBoosted());
    if (!hasTime) return;
    // A boost with time but no cached speed gets the free one, so the cache does not stay at 0.
    if (SessionPref::GetGameSpeedCache() == 0) SessionPref::SaveGameSpeed(FREE_SPEED);
    DrawTimer();
    UpdateSpeedUI();
}

void NotPurchasedGameSpeedButton::UpdateSpeedUI() const {
    const float speed = SessionPref::GetCurrentGameSpeed();
    for (const Handle<Label>& label : speedTxts) label->SetText(fmt::format("x{}", speed));
    // The icon offers the video, so it goes away once the top speed is reached.
    if (x2AdsIcon) x2AdsIcon->SetActive(speed < TOP_SPEED);
}

void NotPurchasedGameSpeedButton::DrawTimer() const {
    const std::string text = ConvertUtil::NumberToTimer(timer);
    timerUnactiveTimerTxt->SetText(text);
    timerActiveTxt->SetText(text);
}

void PurchasedGameSpeedButton::Declare(Fields& fields) {
    GameSpeedButton::Declare(fields);
    fields.Required("activeUI", activeUI);
    fields.Required("unactiveUI", unactiveUI);
    fields.Required("titleActiveSpeedTxt", titleActiveSpeedTxt);
    fields.Required("titleUnactiveSpeedTxt", titleUnactiveSpeedTxt);
}

void PurchasedGameSpeedButton::InitUI() {
    // An id other than the one tested here unlocks the top speed.
    _speedUnlock = SessionPref::GetGameSpeedID() == GAME_SPEED_15_ID ? FREE_SPEED : TOP_SPEED;
    const std::string title = fmt::format("<size=80%><sprite index=0/></size> x{}", _speedUnlock);
    titleActiveSpeedTxt->SetText(title);
    titleUnactiveSpeedTxt->SetText(title);
    // The button starts out looking switched off; this changes the look and not the speed.
    ShowLook(false);
}

void PurchasedGameSpeedButton::OnClick() {
    if (!GameManager::IsPlaying()) return;
    // The same button switches off again, and only switching on is logged.
    if (IsBoosted()) return Unactive();
    Active();
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_UP_SPEED_CLICK);
}

void PurchasedGameSpeedButton::Active() const {
    ShowLook(true);
    // No time is set here, so a bought speed lasts until it is switched off.
    SessionPref::SetGameSpeed(_speedUnlock);
}

void PurchasedGameSpeedButton::Unactive() const {
    ShowLook(false);
    SessionPref::SetGameSpeed(1);
}

void PurchasedGameSpeedButton::ShowLook(bool isOn) const {
    activeUI->SetActive(isOn);
    unactiveUI->SetActive(!isOn);
}
