#pragma once

#include "engine/scene/template.h"
#include "framework/ui/popup_ui.h"

class StatInfo;

// Lists the buffs taken in this run. It lies over the choice, and neither pauses nor resumes.
class StatBuffPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override { CloseOnClick(closeBtn); }
    void OnStart() override;
    void Init() const;
    void FitToRows() const;

    Handle<Object> cointainer;
    Template<StatInfo> statInfoTemplate;
    Handle<Button> closeBtn;
    Handle<Object> emptyStatUI;
};
