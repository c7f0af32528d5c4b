/*
 * Runs the callback at once when either saved flag rules out asking. Otherwise a new RatingPopup
 * takes it over, and the showing is recorded.
 */
#include "home/settings/game_util_rate.h"

#include "framework/ui/popup_manager.h"
#include "home/settings/rating_popup.h"
#include "save/session_player.h"

void GameUtil::ShowRate(Action callback) {
    if (SessionPref::IsRated() || SessionPref::IsShowedRate()) {
        if (callback) callback();
        return;
    }
    PopupManager::ShowPopup<RatingPopup>().AddAction(std::move(callback));
    SessionPref::SaveShowedRate();
}
