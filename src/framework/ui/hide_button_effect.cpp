/*
 * Swaps a set of options for a countdown and later swaps them back. OnStart hides the options and
 * shows the timer, OnUpdate adds real time up to the limit, and Reveal then sets isStop, which
 * ends the updates' work for good.
 */
#include "framework/ui/hide_button_effect.h"

#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/pop_in.h"

REGISTER_COMPONENT(HideButtonEffect);

void HideButtonEffect::Declare(Fields& fields) {
    fields.Required("timerUI", timerUI);
    fields.Required("hideTimeSecond", hideTimeSecond);
    // ShowTimeLeft divides by this.
    fields.Check(hideTimeSecond > 0, "hideTimeSecond", "a time above 0");
    fields.Optional("fillLoading", fillLoading);
    fields.Optional("increaseLoading", increaseLoading);
    fields.Required("countDownTxt", countDownTxt);
    fields.Required("hidesUI", hidesUI);
    fields.Optional("optionLayout", optionLayout);
    fields.Optional("contentLayout", contentLayout);
}

void HideButtonEffect::OnStart() {
    timerUI->SetActive(true);
    for (const Handle<Object>& option : hidesUI) option->SetActive(false);
    ShowTimeLeft();
}

void HideButtonEffect::OnUpdate() {
    if (isStop) return;
    // Capped so that the last text is 0 and the fill stops exactly at its end.
    currentTime = std::min(currentTime + Time::RealDelta(), hideTimeSecond);
    ShowTimeLeft();
    if (currentTime >= hideTimeSecond) Reveal();
}

void HideButtonEffect::ShowTimeLeft() const {
    // Rounded up, so that 0 appears only when the wait is over: with 0.8 seconds left it still
    // reads 1.
    countDownTxt->SetText(std::to_string(CeilToInt(hideTimeSecond - currentTime)));
    const float passed = currentTime / hideTimeSecond;
    if (fillLoading) fillLoading->fillAmount = increaseLoading ? 1 - passed : passed;
}

void HideButtonEffect::Reveal() {
    isStop = true;
    for (const Handle<Object>& option : hidesUI) {
        option->SetActive(true);
        PopIn(option);
    }
    timerUI->SetActive(false);
    // The layouts come last, once the options are active and the timer is not.
    if (optionLayout) RebuildLayout(optionLayout);
    if (contentLayout) RebuildLayout(contentLayout);
}
