/*
 * Picks the types of a draw at random and hands them, with the callback, to the reveal popup.
 */
#include "home/cards/game_util_cards.h"

#include "engine/core/names.h"
#include "engine/core/random.h"
#include "framework/ui/popup_manager.h"
#include "home/cards/reward_card_popup.h"
#include "save/session_cards.h"

void GameUtil::DrawCard(int quantity, Action finnalyCallback) {
    std::vector<CardType> cards;
    for (int i = 0; i < quantity; ++i) {
        // The collection stays at 0 for the whole loop, as saving starts later, in the popup's
        // Init. The test on i keeps a first draw of ten from giving ten POWER cards.
        const bool isFirstEver = i == 0 && SessionPref::GetCardCollectionQuantity() == 0;
        cards.push_back(isFirstEver ? CardType::POWER : Random::Pick(EnumValues<CardType>()));
    }
    PopupManager::ShowPopup<RewardCardPopup>().Init(cards, std::move(finnalyCallback));
}
