/*
 * Shows the quests in a recycling list and a clock that runs down to the next day. OnCreate
 * fetches the quest data and gives the list its cell functions, which must be in place before a
 * reload. While the popup is enabled, both quest signals sort the quests again and refresh the
 * cells. Disabling it ends the clock and the listening.
 */
#include "daily/quests/daily_quest_popup.h"

#include "daily/quests/daily_quest_data_so.h"
#include "daily/quests/daily_quest_item.h"
#include "engine/scene/authoring.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list.h"
#include "framework/game_extensions.h"
#include "framework/game_util_text.h"
#include "framework/ui/popup_manager.h"
#include "save/game_time.h"

REGISTER_COMPONENT(DailyQuestPopup);

void DailyQuestPopup::Declare(Fields& fields) {
    PopupUI::Declare(fields);
    fields.Required("scroller", scroller);
    fields.Required("cellTemplate", cellTemplate);
    fields.Required("txtTimeReset", txtTimeReset);
    fields.Required("bgClose", bgClose);
    fields.Required("btnClose", btnClose);
}

void DailyQuestPopup::OnCreate() {
    dailyQuest = SOContainer::GetSO<DailyQuestDataSO>();
    scroller->SetDataSource({std::bind_front(&DailyQuestPopup::GetNumberOfCells, this), GetCellViewSize,
                             std::bind_front(&DailyQuestPopup::GetCellView, this)});
}

void DailyQuestPopup::OnEnable() {
    DailyQuestDataSO::OnCompleteDailyQuest.AddListener(this, &DailyQuestPopup::OnUpdateQuest);
    DailyQuestDataSO::OnDailyQuestUpdate.AddListener(this, &DailyQuestPopup::OnUpdateQuest);
    ShowViews();
}

void DailyQuestPopup::OnStart() {
    PlayOpening();
    bgClose->OnClick(ClosePopup);
    btnClose->OnClick(ClosePopup);
}

// Undoes what OnEnable began. A countdown left running would write to the same label as the one
// that the next OnEnable starts.
void DailyQuestPopup::OnDisable() {
    StopAllRoutines();
    DailyQuestDataSO::OnCompleteDailyQuest.RemoveListener(this, &DailyQuestPopup::OnUpdateQuest);
    DailyQuestDataSO::OnDailyQuestUpdate.RemoveListener(this, &DailyQuestPopup::OnUpdateQuest);
}

void DailyQuestPopup::ShowViews() {
    ShowNextDay();
    dailyQuest->Sort();
    GameExtensions::WaitNewFrame(*this, Callback([this] { scroller->ReloadData(); }));
}

// Sorting changes the order but not the number of quests, so the cells keep their indexes and just
// redraw, without a reload.
void DailyQuestPopup::OnUpdateQuest() {
    dailyQuest->Sort();
    for (DailyQuestItem* cell : scroller->object().GetAllInChildren<DailyQuestItem>()) cell->RefreshCellView();
}

void DailyQuestPopup::ShowNextDay() {
    const GameTime& clock = TimeUtils::GameTime();
    DateTime next = clock.NextDay();
    // Captures next by reference, so the loop sees each added day. If the kept day is Monday and
    // it is now Wednesday 01:00, the results are -90000, -3600 and then 82800 seconds, which ends
    // the loop.
    const auto secondsLeft = [&] { return GameUtil::DateTimeToTimeStamp(next) - clock.CurrentTime(); };
    // The clock keeps the day that the game started on.
    while (secondsLeft() < 0) next = next.AddDays(1);
    StartRoutine(CountDown(secondsLeft()));
}

// Counts its own waits and does not read the clock again. From 3 it writes 3, 2 and 1; zero or
// less writes nothing.
Routine DailyQuestPopup::CountDown(std::int64_t seconds) {
    for (; seconds > 0; --seconds) {
        txtTimeReset->SetText(GameUtil::GetHour_Min_Seconds(seconds));
        co_await WaitSeconds(1);
    }
}

void DailyQuestPopup::ClosePopup() { PopupManager::HidePopup(); }

int DailyQuestPopup::GetNumberOfCells() const { return static_cast<int>(dailyQuest->DailyQuest().size()); }

Object& DailyQuestPopup::GetCellView(int dataIndex) const {
    DailyQuestItem& cell = scroller->GetCellView(cellTemplate);
    // The index must be set before the refresh, which uses it to find the quest.
    cell.dataIndex = dataIndex;
    cell.RefreshCellView();
    return cell.object();
}
