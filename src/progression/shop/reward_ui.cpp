/*
 * Fills in the icon and the quantity label of one shop reward.
 */
#include "progression/shop/reward_ui.h"

#include "engine/scene/authoring.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(RewardUI);

void RewardUI::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("quantityTxt", quantityTxt);
}

void RewardUI::Init(const SOShop::RewardShop& rewardShop) const {
    icon->sprite = SOContainer::GetSO<SOShop>()->GetIcon(rewardShop.Type);
    // A quantity of zero or less hides the label; its wording comes from QuantityText, not from
    // this number.
    SetActive(quantityTxt, rewardShop.Quantity > 0);
    quantityTxt->SetText("<size=70%>X</size>" + rewardShop.QuantityText);
}
