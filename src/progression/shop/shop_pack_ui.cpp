/*
 * Shows one shop pack and hands out its rewards. A buy pack grants them on the click, while a free
 * gem pack first plays a rewarded video and grants them if it was watched. Both ways meet in
 * GetReward, which applies each reward, records the pack id as purchased and notifies the shop,
 * which then rebuilds its list.
 */
#include "progression/shop/shop_pack_ui.h"

#include <fmt/core.h>

#include "battle/sound_manager.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/constants.h"
#include "framework/observer.h"
#include "framework/ui/effect_get_reward.h"
#include "framework/ui/two_state_views.h"
#include "home/cards/game_util_cards.h"
#include "home/shell/home_canvas_controller.h"
#include "progression/shop/reward_ui.h"
#include "save/session_player.h"
#include "save/session_rewards.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(ShopPackUI);

namespace {

// Only ever raises the speed, so a lower speed granted after a higher one changes nothing.
void RaiseGameSpeed(int id) {
    if (SessionPref::GetGameSpeedID() < id) SessionPref::UnlockGameSpeed(id);
}

// Keeps the larger scale: with 3 already set, a grant of 2 is ignored.
void RaiseCrownScale(float scale) {
    if (SessionPref::GetCrownScale() < scale) SessionPref::SetCrownScale(scale);
}

}  // namespace

void ShopPackUI::Declare(Fields& fields) {
    fields.Required("titleTxt", titleTxt);
    fields.Required("descriptionTxt", descriptionTxt);
    fields.Required("priceTxt", priceTxt);
    fields.Required("iconSpecial", iconSpecial);
    fields.Required("rewardTemplate", rewardTemplate);
    fields.Required("rewardUIContainer", rewardUIContainer);
    fields.Required("button", button);
    fields.Required("videoLook", videoLook);
    fields.Required("sparklesTemplate", sparklesTemplate);
}

void ShopPackUI::Init(const SOShop::ShopPack& shopPack, int packId) {
    pack = shopPack;
    id = packId;
    titleTxt->SetText(pack.Title);
    descriptionTxt->SetText(pack.Description);
    button->OnClick(pack.IsBuyPack ? Callback(&ShopPackUI::OnClickBuy) : Callback(&ShopPackUI::OnClickFreeGem));
    // The check reads the first reward of any pack that is not a buy pack, so such a pack needs at
    // least one reward.
    if (IsFreeGem()) SetUIFreeGem();
    iconSpecial->sprite = pack.IconSpecial;
    SetActive(iconSpecial, static_cast<bool>(pack.IconSpecial));
    // Rewards are added without clearing the container, so a second Init on the same item would
    // list them twice.
    for (const SOShop::RewardShop& reward : pack.Rewards) rewardTemplate.Create(rewardUIContainer).Init(reward);
}

void ShopPackUI::SetUIFreeGem() const {
    const int turns = SessionPref::GetTurnFreeGem();
    priceTxt->SetText(fmt::format("<sprite index=0/> {}/{}", turns, DataConstance::TURN_FREE_GEM));
    videoLook->ChangeView(true);
    // With no turns left the pack stays visible, but its button stops responding.
    if (turns <= 0) button->SetInteractable(false);
}

void ShopPackUI::OnClickFreeGem() {
    // The turns are read again at the click, since the count may have changed after the pack was
    // drawn.
    if (!IsFreeGem() || SessionPref::GetTurnFreeGem() <= 0) return;
    AdsManager::Instance().ShowRewardedVideo(Callback(&ShopPackUI::OnVideoEnd));
}

void ShopPackUI::OnVideoEnd(bool watched) const {
    if (watched) {
        // The turn is taken before GetReward, whose notification redraws the packs; they then show
        // the reduced count.
        SessionPref::SubTurnFreeGem(1);
        GetReward(pack);
    }
    // Logged for an abandoned video as well, with the result telling the two apart.
    AnalyticsUtils::LogEventsAPI(EventKey::SHOP_ADS_REWARD_CLICK, {{"result", watched}});
}

void ShopPackUI::GetReward(const SOShop::ShopPack& shopPack) const {
    for (const SOShop::RewardShop& reward : shopPack.Rewards) Grant(reward);
    SoundManager::Instance->ActiveSFXSound(TagType::Upgrade);
    sparklesTemplate.CreateAt(button->object().WorldPosition(), 0, &HomeCanvasController::Instance->object());
    // Must precede the notification: the shop reads the purchases while rebuilding, to hide this
    // pack or reveal one that depends on it.
    SessionPref::AddPackPurchared(id);
    // Stays last, because the listener destroys the children of the container that holds this
    // item.
    Observer::Notify(ObserverKey::ON_PURCHASE_SHOP);
}

void ShopPackUI::Grant(const SOShop::RewardShop& reward) const {
    const HomeCanvasController& home = *HomeCanvasController::Instance;
    switch (reward.Type) {
        case ShopItem::SPEED_UP_NORMAL: return RaiseGameSpeed(GameplayConstance::GAME_SPEED_15_ID);
        case ShopItem::SPEED_UP_HIGH: return RaiseGameSpeed(GameplayConstance::GAME_SPEED_2_ID);
        case ShopItem::GEM:
            SessionPref::AddGem(reward.Quantity);
            return EffectGetReward::StartGemEffect(reward.Quantity, object().WorldPosition(), home.GetGemPoint());
        case ShopItem::CROWN:
            SessionPref::AddCrown(static_cast<float>(reward.Quantity));
            return ShowEffect(TagType::Crown, reward.Quantity, home.GetCrownPoint());
        case ShopItem::CROWNX2: return RaiseCrownScale(2);
        case ShopItem::CROWNX3: return RaiseCrownScale(3);
        case ShopItem::CARD: return GameUtil::DrawCard(reward.Quantity);
        case ShopItem::REMOVE_ADS: return SessionPref::ActiveRemoveAds();
        case ShopItem::TICKET:
        case ShopItem::POTION: return;
    }
}

void ShopPackUI::ShowEffect(TagType type, int quantity, Vec2 posTarget) const {
    EffectGetReward::ShowEffect(type, quantity, object().WorldPosition(), posTarget);
}
