#pragma once

#include <vector>

#include "engine/scene/template.h"
#include "framework/ui/popup_ui.h"
#include "home/cards/card_reward.h"

// Shows the cards of a draw. They are the player's from the moment it opens, so closing it early loses nothing.
class RewardCardPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;
    void Init(const std::vector<CardType>& cardTypes, Action finnalyCallback);

private:
    CardReward& Collect(CardType type) const;
    static Routine Reveal(std::vector<Handle<CardReward>> cards);

    Template<CardReward> cardRewardTemplate;
    Handle<Object> container;
    Handle<Button> claimButton;
};
