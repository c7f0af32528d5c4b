#include "engine/scene/authoring.h"
#include "framework/game_signals.h"
#include "framework/ui/conditions.h"
#include "save/session_cards.h"

namespace {

// Shown while the day's draw without a video is still to be had.
class CardFreeDotNoti : public DotNoti {
    void OnStart() override {
        DotNoti::OnStart();
        GameSignals::OnUseDrawCardFreeNoAds.AddListener(this, &CardFreeDotNoti::Check);
    }

    void OnDestroy() override { GameSignals::OnUseDrawCardFreeNoAds.RemoveListener(this, &CardFreeDotNoti::Check); }
    void OnBeforeCheck() override { AddCondition(SessionPref::GetTurnDrawFreeNoAds() > 0); }
};

}  // namespace

REGISTER_COMPONENT(CardFreeDotNoti);
