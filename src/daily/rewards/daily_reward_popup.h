#pragma once

#include <vector>

#include "framework/ui/popup_ui.h"

class DailyItem;

// The rewards of the seven-day login cycle, and those for attendance.
class DailyRewardPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;
    void InitUI() const;

private:
    void OnCreate() override { CloseOnClick(cancelBtn); }
    void OnStart() override;

    std::vector<Handle<DailyItem>> dailyRewardsLogin;
    std::vector<Handle<DailyItem>> attendanceRewards;
    Handle<Button> cancelBtn;
};
