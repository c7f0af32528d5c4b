/*
 * Defines the two kinds of reward cell, one for the login cycle and one for attendance, with the
 * small view that an attendance cell makes for each reward. InitUI keeps the rewards and the id,
 * DailyItem pays those rewards on a tap, and AfterClaim then saves the id in the record of its own
 * kind.
 */
#include <fmt/core.h>

#include "config/so_shop.h"
#include "daily/rewards/daily_item.h"
#include "engine/scene/authoring.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "save/session_rewards.h"
#include "services/analytics/analytics_utils.h"

namespace {

Sprite IconOf(const SODailyReward::Reward& reward) { return SOContainer::GetSO<SOShop>()->GetIcon(reward.RewardType); }
std::string QuantityText(int quantity) { return fmt::format("x{}", quantity); }

// A day of the seven-day cycle. It shows only the first of its rewards.
class DailyLoginItem : public DailyItem {
public:
    void Declare(Fields& fields) override {
        DailyItem::Declare(fields);
        fields.Required("rewardIcon", rewardIcon);
        fields.Required("quantityTxt", quantityTxt);
    }

    void InitUI(const Rewards& newRewards, int newId) override {
        rewards = newRewards;
        id = newId;
        // The list must not be empty, because front() has no defined result then. A tap still goes
        // through all the rewards, not just the one shown here.
        rewardIcon->sprite = IconOf(rewards.front());
        quantityTxt->SetText(QuantityText(rewards.front().Quantity));
    }

private:
    void AfterClaim() override {
        // The id is the entry's position in the table, and the popup asks IsDailyRewardClaimed
        // with the same number. Moving entries in the table would therefore attach old claims to
        // other rewards.
        SessionPref::SaveDailyRewardClaimed(id);
        AnalyticsUtils::LogEventsAPI(EventKey::DAILY_REWARD_CLAIM_DAY, {{"type", id}});
    }

    Handle<Image> rewardIcon;
    Handle<Label> quantityTxt;
};

// One reward of an attendance cell.
class RewardAttendance : public Component {
public:
    void Declare(Fields& fields) override {
        fields.Required("icon", icon);
        fields.Required("quantityTxt", quantityTxt);
    }

    void Init(Sprite iconSprite, int quantity) const {
        icon->sprite = iconSprite;
        quantityTxt->SetText(QuantityText(quantity));
    }

private:
    Handle<Image> icon;
    Handle<Label> quantityTxt;
};

// Rewards for reaching a number of days, claimed once ever.
class AttendanceRewardItem : public DailyItem {
public:
    void Declare(Fields& fields) override {
        DailyItem::Declare(fields);
        fields.Required("rewardUIContainer", rewardUIContainer);
        fields.Required("rewardTemplate", rewardTemplate);
    }

    void InitUI(const Rewards& newRewards, int newId) override {
        rewards = newRewards;
        id = newId;
        // Clears the views of an earlier call, so that drawing again does not double them. Three
        // rewards then give three new children, and an empty list gives none.
        rewardUIContainer->DestroyChildren();
        for (const auto& reward : rewards)
            rewardTemplate.Create(rewardUIContainer).Init(IconOf(reward), reward.Quantity);
    }

private:
    void AfterClaim() override {
        // Kept apart from the login claims, since both rows count their ids from 0.
        SessionPref::SaveAttendanceRewardClaimed(id);
        AnalyticsUtils::LogEventsAPI(EventKey::DAILY_REWARD_CLAIM_PROGRESS);
    }

    Handle<Object> rewardUIContainer;
    Template<RewardAttendance> rewardTemplate;
};

}  // namespace

REGISTER_COMPONENT(DailyLoginItem);
REGISTER_COMPONENT(RewardAttendance);
REGISTER_COMPONENT(AttendanceRewardItem);
