#pragma once

#include "framework/ui/popup_ui.h"

// Its switches are an AudioSwitches of their own.
class SettingPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

    static void Cheat();

private:
    void OnCreate() override;
    void OnStart() override { PlayOpening(); }

    Handle<Button> closeBtn;
    Handle<Button> cheatBtn;
};
