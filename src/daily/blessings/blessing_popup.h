#pragma once

#include "framework/ui/popup_ui.h"

// Offers the blessings. In a battle it pauses the fight, but not the blessings' time.
class BlessingPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;

private:
    void OnStart() override;
    static void Close();

    Handle<Button> bgClose;
    Handle<Button> btnClose;
};
