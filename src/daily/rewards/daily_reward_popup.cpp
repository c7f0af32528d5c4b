/*
 * Fills two rows of cells from the reward table, using the number of days opened and the saved
 * claims. Declare checks that each row has enough cells, and DrawRow relies on this when it pairs
 * entry and cell by position.
 */
#include "daily/rewards/daily_reward_popup.h"

#include "daily/rewards/daily_item.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "save/session_rewards.h"

REGISTER_COMPONENT(DailyRewardPopup);

namespace {

using Cells = std::vector<Handle<DailyItem>>;
using Entries = std::vector<SODailyReward::DailyReward>;

// The member pointer selects which list of the table the row belongs to. Without a table the check
// passes, and spare cells are allowed.
void DeclareRow(Fields& fields, std::string_view name, Cells& cells, Entries SODailyReward::*entries) {
    fields.Required(name, cells);
    const auto* table = SOContainer::GetSO<SODailyReward>();
    fields.Check(!table || cells.size() >= (table->*entries).size(), name, "a cell for each entry of the table");
}

// On day 3, unclaimed entries for days 2, 3 and 4 become claimable, claimable with the light, and
// not yet claimable. An earlier day thus stays open until it is claimed.
void DrawRow(const Cells& cells, const Entries& entries, bool (*isClaimed)(int id)) {
    const int today = SessionPref::GetTotalDayOpen();
    for (int id = 0; id < std::ssize(entries); ++id) {
        DailyItem& cell = *cells.at(id);
        const int day = entries[id].TotalDayToClaim;
        cell.InitUI(entries[id].Rewards, id);
        cell.ShowDay(day);
        if (today < day) {
            cell.ActiveNotClaim();
        } else if (isClaimed(id)) {
            cell.ActiveClaimed();
        } else {
            cell.ActiveClaim(day == today);
            // Its light spills over its neighbours.
            if (day == today) cell.object().SetAsLastSibling();
        }
    }
    // Hides the cells beyond the table: with 7 entries and 8 cells, the one at index 7.
    for (std::size_t spare = entries.size(); spare < cells.size(); ++spare) SetActive(cells[spare], false);
}

}  // namespace

void DailyRewardPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    DeclareRow(fields, "dailyRewardsLogin", dailyRewardsLogin, &SODailyReward::DailyRewards);
    DeclareRow(fields, "attendanceRewards", attendanceRewards, &SODailyReward::AttendanceRewards);
    fields.Required("cancelBtn", cancelBtn);
}

void DailyRewardPopup::OnStart() {
    PlayOpening();
    InitUI();
}

void DailyRewardPopup::InitUI() const {
    const SODailyReward& table = *SOContainer::GetSO<SODailyReward>();
    DrawRow(dailyRewardsLogin, table.DailyRewards, SessionPref::IsDailyRewardClaimed);
    DrawRow(attendanceRewards, table.AttendanceRewards, SessionPref::IsAttendanceRewardClaimed);
}
