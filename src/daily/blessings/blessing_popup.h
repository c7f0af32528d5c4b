#pragma once

#include "battle/pausing_popup.h"

// Offers the blessings. In a battle it pauses the fight, but not the blessings' time.
class BlessingPopup : public PausingPopup {
public:
    void Declare(Fields& fields) override;

private:
    void OnStart() override;

    Handle<Button> bgClose;
    Handle<Button> btnClose;
};
