/*
 * Offers the next tier of one upgrade type for crowns. Init picks the name and price, and each
 * currency change redraws the label and enables or disables the button to match.
 */
#include "home/workshop/unlock_workshop_tier_button.h"

#include <fmt/core.h>

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/observer.h"
#include "framework/ui/price_tag.h"
#include "save/session_cards.h"
#include "save/session_player.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(UnlockWorkshopTierButton);

void UnlockWorkshopTierButton::Declare(Fields& fields) {
    fields.Required("titleTxt", titleTxt);
    fields.Required("button", button);
}

void UnlockWorkshopTierButton::Init(int currentType, int currentTier) {
    currentName = typeNames.at(currentType);
    // One open tier gives index 0 and a price of 1500; two give index 1 and 15000. Any other count
    // throws.
    currentPrice = prices.at(currentTier - 1);
    object().SetName("unlockTierBtn");
    UpdateUI();
    button->OnClick(Callback([this, currentType] { OnClick(currentType); }));
}

void UnlockWorkshopTierButton::OnCreate() {
    Observer::AddEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &UnlockWorkshopTierButton::OnChangeCurrency);
}

void UnlockWorkshopTierButton::OnDestroy() {
    // The lab destroys this button whenever it rebuilds its list, and the observer must not go on
    // calling it after that.
    Observer::RemoveActionEvent(ObserverKey::ON_CHANGE_CURRENCY, this, &UnlockWorkshopTierButton::OnChangeCurrency);
}

void UnlockWorkshopTierButton::UpdateUI() {
    const bool affordable = SessionPref::GetCrown() >= currentPrice;
    titleTxt->SetText(fmt::format("Unlock {} Upgrades\n<size=60%><sprite index=0/></size> {}", currentName,
                                  PriceTag::RichText(fmt::format("{}", currentPrice), affordable)));
    button->SetInteractable(affordable);
}

void UnlockWorkshopTierButton::OnClick(int type) const {
    // UpdateUI enables the button by crowns alone, so the tutorial is kept out here.
    if (SessionPref::IsTutorial() || SessionPref::GetCrown() < currentPrice) return;
    SessionPref::AddCrown(-currentPrice);
    // The lab rebuilds its list on ON_UNLOCK_WORKSHOP_TIER, this button included, so from here on
    // only the parameter is used and no member.
    SessionPref::AddWorkShopTire(type);
    AnalyticsUtils::LogEventsAPI(EventKey::LAB_UNLOCK_NEW_TIER, {{"type", type}});
}
