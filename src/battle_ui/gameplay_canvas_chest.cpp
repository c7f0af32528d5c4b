// The bonus chest comes and goes on real time, so a pause neither delays it nor keeps it.

#include "battle/game_manager.h"
#include "battle_ui/gameplay_canvas_controller.h"
#include "battle_ui/popups/lucky_offer_popup.h"
#include "engine/scene/time.h"
#include "framework/constants.h"
#include "framework/ui/popup_manager.h"
#include "services/analytics/analytics_utils.h"

namespace {

constexpr float RESIZE_SECONDS = 0.25f;

}  // namespace

// Has no exit of its own, so OnStart starts it just once. With a total of 3, three ticks raise the
// count and the fourth shows the chest.
Routine GameplayCanvasController::TimerShowBonusCash() {
    for (;;) {
        co_await WaitRealSeconds(1);
        // The count stands still while the chest is on show.
        if (bonusCashBtn->object().IsActiveSelf()) continue;
        if (TimerShowBonus < GameplayConstance::TOTAL_SECOND_SHOW_BONUS_CASH) {
            ++TimerShowBonus;
            continue;
        }
        SetActive(bonusCashBtn, true);
        Tween::Scale(bonusCashBtn, 0, 1, RESIZE_SECONDS).SetEase(Ease::InBack).RealTime();
        StartRoutine(TimerAliveBonusCash());
    }
}

Routine GameplayCanvasController::TimerAliveBonusCash() {
    constexpr float LIFE = GameplayConstance::ALIVE_TIME_SHOW_BONUS_CASH;
    sliderTimerAliveBonus->fillAmount = 1;
    do {
        co_await NextFrame();
        TimerAliveBonus += Time::RealDelta();
        sliderTimerAliveBonus->fillAmount = 1 - TimerAliveBonus / LIFE;
    } while (TimerAliveBonus < LIFE && bonusCashBtn->object().IsActiveSelf());
    // Short of its full life the chest was hidden by something else: a tap, which has reset both
    // counts, or Init, which leaves them as they are.
    if (TimerAliveBonus < LIFE) co_return;

    // The button stays active until it has shrunk, so TimerShowBonusCash does not count from the
    // new zero before that.
    TimerShowBonus = TimerAliveBonus = 0;
    co_await Tween::Scale(bonusCashBtn, 0, RESIZE_SECONDS).SetEase(Ease::InBack).RealTime();
    SetActive(bonusCashBtn, false);
}

void GameplayCanvasController::OnClickLuckyOffer() {
    // A tap outside play is dropped, and the chest goes on ageing.
    if (!GameManager::IsPlaying()) return;
    SetActive(bonusCashBtn, false);
    PopupManager::ShowPopup<LuckyOfferPopup>();
    TimerShowBonus = TimerAliveBonus = 0;
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_ADS_REWARD_CLICK);
    AnalyticsUtils::LogEventsAPI(EventKey::GAME_CLICK_CHEST);
}
