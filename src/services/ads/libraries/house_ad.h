#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/time.h"

class Button;
class Image;
class Label;

// The game's own advertisement: a full-screen card that holds the game until it has run out or is closed.
class HouseAd : public Component {
public:
    void Declare(Fields& fields) override;
    void SetRewarded(bool rewarded) const { SetActive(rewardNote, rewarded); }

    Action onClicked;
    std::function<void(bool watchedToEnd)> onFinished;

private:
    void OnCreate() override;
    Routine Play();
    void ShowCountdown(float secondsLeft) const;

    float seconds = 5;
    float fadeSeconds = 0.2f;
    Handle<Label> countdownTxt;
    Handle<Image> countdownRing;
    Handle<Object> rewardNote;
    Handle<Button> closeBtn;
    Handle<Button> actionBtn;
    bool isSkipped = false;
    std::optional<Time::Hold> hold;
};
