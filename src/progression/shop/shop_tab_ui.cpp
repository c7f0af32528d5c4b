/*
 * Runs a shop tab's button and the dot that marks remaining free gem turns. The dot is checked at
 * the start and again whenever the number of turns changes.
 */
#include "progression/shop/shop_tab_ui.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/game_signals.h"
#include "save/session_rewards.h"

REGISTER_COMPONENT(GemShopDotNoti);
REGISTER_COMPONENT(ShopTabUI);

void GemShopDotNoti::OnStart() {
    GameSignals::OnChangeTurnFreeGem.AddListener(this, &GemShopDotNoti::Check);
    // The signal reports later changes only, so the first state has to be checked here.
    Check();
}

void GemShopDotNoti::OnDestroy() { GameSignals::OnChangeTurnFreeGem.RemoveListener(this, &GemShopDotNoti::Check); }

void GemShopDotNoti::OnBeforeCheck() { AddCondition(SessionPref::GetTurnFreeGem() > 0); }

void ShopTabUI::Declare(Fields& fields) {
    fields.Required("button", button);
    fields.Required("on", on);
    fields.Required("off", off);
    fields.Required("titleTxt", titleTxt);
    fields.Required("gemShopDotNoti", gemShopDotNoti);
}

void ShopTabUI::Init(const std::string& title) const {
    object().SetName(title);
    titleTxt->SetText(title);
}

void ShopTabUI::ActiveButton(bool isOn) const {
    // Exactly one of the two looks is switched on at a time.
    on->SetActive(isOn);
    off->SetActive(!isOn);
}
