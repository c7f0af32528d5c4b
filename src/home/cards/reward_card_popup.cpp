/*
 * Saves the cards of a draw and then reveals them one after another. Init creates and saves every
 * card in one go, notifies the observers, and then starts the routine that deals the cards. The
 * reveal itself saves nothing.
 */
#include "home/cards/reward_card_popup.h"

#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "framework/observer.h"
#include "save/session_cards.h"
#include "services/analytics/analytics_utils.h"

REGISTER_COMPONENT(RewardCardPopup);

namespace {

constexpr float LONE_CARD_SCALE = 2;
constexpr float SECONDS_BETWEEN_CARDS = 0.1f;

}  // namespace

void RewardCardPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("cardRewardTemplate", cardRewardTemplate);
    fields.Required("container", container);
    fields.Required("claimButton", claimButton);
}

void RewardCardPopup::Init(const std::vector<CardType>& cardTypes, Action finnalyCallback) {
    std::vector<Handle<CardReward>> cards;
    cards.reserve(cardTypes.size());
    for (const CardType type : cardTypes) cards.emplace_back(Collect(type));
    // Sent once per draw and after the loop, so a listener that reads the collection finds the
    // whole draw in it.
    Observer::Notify(ObserverKey::ON_DRAW_NEW_CARD);
    StartRoutine(Reveal(std::move(cards)));

    CloseOnClick(claimButton);
    if (finnalyCallback) claimButton->OnClick(std::move(finnalyCallback));
}

CardReward& RewardCardPopup::Collect(CardType type) const {
    // Has to be read before the card is added below. If a draw holds the same new type twice, the
    // first copy is marked new and the second is not.
    const bool isNew = SessionPref::GetCardQuantity(type) == 0;
    CardReward& card = cardRewardTemplate.Create(container);
    card.Init(type, isNew);
    card.object().SetScale(0);
    SessionPref::AddCardCollection(type);
    if (isNew) AnalyticsUtils::LogEventsAPI(EventKey::CARD_UNLOCK_NEW_EQUIP_POS);
    return card;
}

Routine RewardCardPopup::Reveal(std::vector<Handle<CardReward>> cards) {
    for (const Handle<CardReward>& card : cards) {
        card->Deal(cards.size() == 1 ? LONE_CARD_SCALE : 1);
        // The wait is shorter than the growth of a card, so neighbours overlap: ten cards start at
        // 0, 0.1 and so on up to 0.9 seconds.
        co_await WaitSeconds(SECONDS_BETWEEN_CARDS);
    }
}
