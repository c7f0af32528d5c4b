#pragma once

#include "engine/scene/component.h"

class Button;

// The debug panel's buttons for trying each kind of ad.
class AdsDemo : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnCreate() override;

    Handle<Button> showRewardedBtn;
    Handle<Button> loadInterstitialBtn;
    Handle<Button> showInterstitialBtn;
    Handle<Button> loadBannerBtn;
    Handle<Button> destroyBannerBtn;
};
