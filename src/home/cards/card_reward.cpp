/*
 * Fills one drawn card with its picture, name and new mark, then grows it from nothing while its
 * turn-over animation is switched on.
 */
#include "home/cards/card_reward.h"

#include "config/so_card.h"
#include "config/so_container.h"
#include "engine/animation/animator.h"
#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(CardReward);

namespace {

constexpr float GROW_SECONDS = 0.25f;

}  // namespace

void CardReward::Declare(Fields& fields) {
    fields.Required("icon", icon);
    fields.Required("nameTxt", nameTxt);
    fields.Required("newUI", newUI);
    fields.Required("turnOver", turnOver);
}

void CardReward::Init(CardType cardType, bool isNew) const {
    const SOCard& cards = *SOContainer::GetSO<SOCard>();
    icon->sprite = cards.GetIconReward(cardType);
    nameTxt->SetText(cards.GetCardName(cardType));
    newUI->SetActive(isNew);
}

// Sets no picture or name, so Init has to come first. The reveal passes 2 for a lone card and 1
// otherwise.
void CardReward::Deal(float scale) const {
    Tween::Scale(*this, 0, scale, GROW_SECONDS).SetEase(Ease::Linear);
    turnOver->SetEnabled(true);
}
