/*
 * Declares a popup that keeps no quests of its own: it reads them from the shared data object,
 * serves them to a recycling list through three cell functions, and redraws on the quest signals.
 */
#pragma once

#include <cstdint>

#include "engine/scene/template.h"
#include "framework/ui/popup_ui.h"

class DailyQuestDataSO;
class DailyQuestItem;
class Label;
class RecyclingList;

// Lists today's quests, and counts down to the next universal day.
class DailyQuestPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void ShowViews();
    void OnUpdateQuest();
    void ShowNextDay();
    Routine CountDown(std::int64_t seconds);
    static void ClosePopup();

    int GetNumberOfCells() const;
    // Rows share one height, so the index does not matter.
    static float GetCellViewSize(int /*dataIndex*/) { return 198; }
    Object& GetCellView(int dataIndex) const;

    Handle<DailyQuestDataSO> dailyQuest;
    Handle<RecyclingList> scroller;
    Template<DailyQuestItem> cellTemplate;
    Handle<Label> txtTimeReset;
    Handle<Button> bgClose;
    Handle<Button> btnClose;
};
