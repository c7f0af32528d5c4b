/*
 * Tells whether a login day or an attendance reward can be claimed, trying the login days first.
 */
#include "config/formulas/daily_claims.h"

#include "config/so_daily_reward.h"
#include "save/session_pref.h"

bool SessionPref::IsAvailableClaimDailyReward() {
    const int day = GetTotalDayOpen();
    if (std::ssize(GetCurrentData().DailyRewardsClaimed) < std::min(day, DataConstance::LOGIN_CYCLE_DAYS)) return true;

    const auto& attendance = SOContainer::GetSO<SODailyReward>()->AttendanceRewards;
    for (int id = 0; id < std::ssize(attendance); ++id) {
        // A claim is remembered by the reward's position, so reordering the table would shift
        // which ones count as claimed.
        if (attendance[id].TotalDayToClaim <= day && !IsAttendanceRewardClaimed(id)) return true;
    }
    return false;
}
