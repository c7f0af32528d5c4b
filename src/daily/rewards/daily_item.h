#pragma once

#include <vector>

#include "config/so_daily_reward.h"
#include "engine/scene/component.h"

class Button;
class CanvasGroup;
class Label;

// A cell of the daily reward popup. A tap claims it while it has the claimable look.
class DailyItem : public Component {
public:
    using Rewards = std::vector<SODailyReward::Reward>;

    void Declare(Fields& fields) override;
    // Finds the three looks by their names, for a cell that was not made from a template.
    virtual void InitParam();
    virtual void InitUI(const Rewards& newRewards, int newId) = 0;
    void ShowDay(int day) const;

    void ActiveClaimed() const;
    void ActiveClaim(bool activeLight) const;
    void ActiveNotClaim() const { ShowLook(notClaimUI); }

protected:
    // Records the claim.
    virtual void AfterClaim() = 0;

    Rewards rewards;
    int id = 0;

private:
    void OnCreate() override;
    void OnClick();
    void ShowEffect(TagType type, int quantity, Vec2 posTarget) const;
    void ShowLook(const Handle<Object>& look) const;

    Handle<Button> button;
    Handle<CanvasGroup> group;
    Handle<Label> dayTxt;
    Handle<Object> claimedUI;
    Handle<Object> claimUI;
    Handle<Object> notClaimUI;
    Handle<Object> lightEffect;
};
