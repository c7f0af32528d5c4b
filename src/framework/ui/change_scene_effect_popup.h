#pragma once

#include "framework/ui/popup_ui.h"

// The curtain that falls over a change of scene. It outlives the scenes and takes every touch until it is gone.
class ChangeSceneEffectPopup : public PopupUI {
public:
    void Declare(Fields& fields) override;
    void Finally() const;
    void AutoDestroy() const { object().Destroy(); }

    // Runs while the screen is covered.
    Action FinallyEffect;

private:
    void OnCreate() override;
    Routine Play();
    Tween MoveCurtain(float fromCover, float toCover, float seconds) const;

    Handle<Object> curtain;
    float fallSeconds = 0;
    float holdSeconds = 0;
    float riseSeconds = 0;
};
