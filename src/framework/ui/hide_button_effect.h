#pragma once

#include <vector>

#include "engine/scene/component.h"

class Image;
class Label;

// Holds some options back behind a countdown on real time, once. Disabled before its first frame, it hides nothing.
class HideButtonEffect : public Component {
public:
    void Declare(Fields& fields) override;

private:
    void OnStart() override;
    void OnUpdate() override;
    void ShowTimeLeft() const;
    void Reveal();

    Handle<Object> timerUI;
    float hideTimeSecond = 0;
    Handle<Image> fillLoading;
    // The fill drains instead of growing.
    bool increaseLoading = false;
    Handle<Label> countDownTxt;
    std::vector<Handle<Object>> hidesUI;
    Handle<Object> optionLayout;
    Handle<Object> contentLayout;
    float currentTime = 0;
    bool isStop = false;
};
