#pragma once

#include "framework/ui/popup_ui.h"

// Opened over a battle that is paused already. Its music and sound switches look after themselves.
class PausePopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;

    static void OnClickResume();
    static void OnClickLose();
    static void Cheat();

    Handle<Button> giveUpBtn;
    Handle<Button> resumeBtn;
    Handle<Button> cheatBtn;
};
