#pragma once

#include "framework/ui/popup_ui.h"

// A popup that interrupts the battle. The battle and its clock stand still from the start of the first one until the
// last one open has closed, and then go on at the run's game speed; so a popup may hand over to another that it opens.
// Outside a battle they change nothing. A derived class that overrides OnStart calls this one first.
class PausingPopup : public PopupUI {
protected:
    void OnStart() override;
    void OnDestroy() override;
};
