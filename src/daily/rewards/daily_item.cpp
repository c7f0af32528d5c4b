/*
 * Holds what the reward cells share: the three looks, and paying out on a tap. The look is also
 * the state, since OnClick pays only while claimUI is active. The derived class fills rewards and
 * id in InitUI beforehand, and records the claim in AfterClaim.
 */
#include "daily/rewards/daily_item.h"

#include <fmt/core.h>

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "framework/ui/effect_get_reward.h"
#include "framework/ui/ui_sounds.h"
#include "home/cards/game_util_cards.h"
#include "home/shell/home_canvas_controller.h"
#include "save/session_player.h"

namespace {

constexpr float CLAIMED_OPACITY = 0.5f;

}  // namespace

void DailyItem::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Required("group", group);
    fields.Required("dayTxt", dayTxt);
    fields.Required("claimedUI", claimedUI);
    fields.Required("claimUI", claimUI);
    fields.Required("notClaimUI", notClaimUI);
    fields.Required("lightEffect", lightEffect);
}

void DailyItem::OnCreate() { button->OnClick(this, &DailyItem::OnClick); }

void DailyItem::InitParam() {
    claimedUI = object().Find("Claimed");
    claimUI = object().Find("Claim");
    notClaimUI = object().Find("Not Claim");
}

void DailyItem::ShowDay(int day) const { dayTxt->SetText(fmt::format("Day {}", day)); }

void DailyItem::ActiveClaimed() const {
    ShowLook(claimedUI);
    group->alpha = CLAIMED_OPACITY;
}

void DailyItem::ActiveClaim(bool activeLight) const {
    ShowLook(claimUI);
    lightEffect->SetActive(activeLight);
}

// Turns one look on and the other two off in a single pass, so two looks are not left on together.
void DailyItem::ShowLook(const Handle<Object>& look) const {
    for (const Handle<Object>& each : {claimedUI, claimUI, notClaimUI}) each->SetActive(each == look);
}

void DailyItem::OnClick() {
    // ActiveClaimed below switches claimUI off, so a second tap ends here and pays nothing.
    if (!claimUI->IsActiveSelf()) return;
    for (const SODailyReward::Reward& reward : rewards) {
        // Each reward is paid by its type: CARD draws Quantity cards, GEM adds Quantity gems and
        // shows the effect, and another type passes without payment. The claim is recorded after
        // the whole list.
        if (reward.RewardType == ShopItem::CARD) GameUtil::DrawCard(reward.Quantity);
        if (reward.RewardType == ShopItem::GEM) {
            SessionPref::AddGem(reward.Quantity);
            ShowEffect(TagType::Gem, reward.Quantity, HomeCanvasController::Instance->GetGemPoint());
        }
    }
    UiSounds::Play(TagType::Upgrade);
    ActiveClaimed();
    AfterClaim();
}

void DailyItem::ShowEffect(TagType type, int quantity, Vec2 posTarget) const {
    EffectGetReward::ShowEffect(type, quantity, object().WorldPosition(), posTarget);
}
