/*
 * Runs a full-screen card by a single routine: Play fades it in, counts down, reports through
 * onFinished, fades it out and destroys the object. The close button only sets a flag, which Play
 * reads once a frame.
 */
#include "services/ads/libraries/house_ad.h"

#include <cmath>

#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

REGISTER_COMPONENT(HouseAd);

void HouseAd::Declare(Fields& fields) {
    fields.Required("seconds", seconds);
    // The ring divides by it. A time above 0 also makes Play wait at least a frame before it calls
    // onFinished, which ShowHouseAd sets only after Create.
    fields.Check(seconds > 0, "seconds", "a time above 0");
    fields.Optional("fadeSeconds", fadeSeconds);
    fields.Required("countdownTxt", countdownTxt);
    fields.Required("countdownRing", countdownRing);
    fields.Required("rewardNote", rewardNote);
    fields.Required("closeBtn", closeBtn);
    fields.Required("actionBtn", actionBtn);
}

void HouseAd::OnCreate() {
    object().SetName("HouseAd");
    hold.emplace();
    closeBtn->OnClick([this] { isSkipped = true; });
    actionBtn->OnClick([this] { onClicked(); });
    StartRoutine(Play());
}

Routine HouseAd::Play() {
    Tween::Fade(*this, 0, 1, fadeSeconds).RealTime();
    float secondsLeft = seconds;
    while (secondsLeft > 0 && !isSkipped) {
        ShowCountdown(secondsLeft);
        co_await NextFrame();
        secondsLeft -= Time::RealDelta();
    }
    // True only if the time ran out: closing with 1.3 seconds left gives false.
    onFinished(secondsLeft <= 0);
    // The card keeps the screen while it fades, so the result has reached the game before the player can act again.
    co_await Tween::Fade(*this, 0, fadeSeconds).RealTime();
    object().Destroy();
}

void HouseAd::ShowCountdown(float secondsLeft) const {
    // Rounded up, so 4.2 seconds left reads 5, and 0 is not shown while the count runs. With
    // seconds at 5, the ring is then at 0.84.
    countdownTxt->SetText(std::to_string(static_cast<int>(std::ceil(secondsLeft))));
    countdownRing->fillAmount = secondsLeft / seconds;
}
