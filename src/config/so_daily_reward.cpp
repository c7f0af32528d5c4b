/*
 * Reads two lists of day-based rewards that share one row format. The login list must cover the
 * whole cycle, while the attendance list may have any number of entries.
 */
#include "config/so_daily_reward.h"

#include "config/rows.h"
#include "framework/constants.h"

void SODailyReward::Reward::Declare(Fields& fields) {
    fields.Required("type", RewardType);
    fields.Check(RewardType == ShopItem::GEM || RewardType == ShopItem::CARD, "type",
                 "GEM or CARD, as a daily reward grants nothing else");
    Rows::ReadPositive(fields, "quantity", Quantity);
}

void SODailyReward::DailyReward::Declare(Fields& fields) {
    fields.Required("day", TotalDayToClaim);
    // The count of days starts again after seven claims, so whoever comes daily never sees a later one.
    fields.Check(TotalDayToClaim >= 1 && TotalDayToClaim <= DataConstance::LOGIN_CYCLE_DAYS, "day",
                 "a day from 1 to 7");
    Rows::ReadAtLeastOne(fields, "rewards", Rewards);
}

void SODailyReward::Declare(Fields& fields) {
    fields.Required("login", DailyRewards);
    std::vector<int> days;
    days.reserve(DailyRewards.size());
    for (const DailyReward& entry : DailyRewards) days.push_back(entry.TotalDayToClaim);
    // Each day is already known to lie between 1 and 7, so seven strictly ascending ones can only
    // be 1, 2, 3 and so on to 7. A repeated day fails as well.
    fields.Check(days.size() == DataConstance::LOGIN_CYCLE_DAYS && Rows::IsAscending(days), "login",
                 "days 1 to 7 in order");
    fields.Required("attendance", AttendanceRewards);
}
