#pragma once

#include <string_view>

#include "battle/pausing_popup.h"
#include "engine/ui/label.h"

// What is in the bonus chest: battle money, and now and then gems, for a video.
class LuckyOfferPopup : public PausingPopup {
public:
    void Declare(Fields& fields) override;
    static float GetCashBonus();

private:
    void OnCreate() override { CloseOnClick(cancelBtn); }
    void OnStart() override;

    void Init();
    void OnClickClaim();
    void OnVideoResult(bool earned);
    static void LogEvent(std::string_view type, bool result);

    Handle<Label> amountTxt;
    Handle<Button> claimBtn;
    Handle<Button> cancelBtn;
    float amount = 0;
    bool hasGems = false;
};
