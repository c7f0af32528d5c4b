#include <fmt/core.h>

#include "battle/sound_manager.h"
#include "config/so_progress.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "framework/ui/noti_manager.h"
#include "progression/track/ui_condition_unlock.h"
#include "tutorial/focus_button_controller.h"

namespace {

// Lies over the button of a locked feature and takes its taps: the padlock rattles, and a toast says which chest of
// the reward track opens the feature.
class FeatureLock : public PointerHandler {
public:
    void Declare(Fields& fields) override { fields.Required("padlock", padlock); }

private:
    void OnPointerClick() override;
    void SayWhereItOpens();

    Handle<Object> padlock;
    // A toast stays this long, and taps in the meantime do not stack more of the same.
    static constexpr double TOAST_SECONDS = 3;
    double lastToast = -TOAST_SECONDS;
};

}  // namespace

REGISTER_COMPONENT(FeatureLock);

void FeatureLock::OnPointerClick() {
    constexpr float RATTLE_DEGREES = 30;
    constexpr float RATTLE_SECONDS = 0.7f;
    Tween::KillAll(padlock);
    padlock->SetRotation(RATTLE_DEGREES);
    Tween::Rotate(padlock, 0, RATTLE_SECONDS).SetEase(Ease::OutElastic).RealTime();
    SoundManager::Instance->ActiveSFXSound(TagType::Click);
    SayWhereItOpens();
    // A quest may point at a locked feature, whose own button never hears the tap that closes the spotlight.
    FocusButtonController::Instance->DisableFocusView();
}

void FeatureLock::SayWhereItOpens() {
    const auto* gate = object().GetInParents<UIConditionUnlock>();
    if (!gate || Time::RealNow() < lastToast + TOAST_SECONDS) return;
    const ProgressRewardData* chest = SOContainer::GetSO<SOProgress>()->FindUnlock(gate->Feature());
    if (!chest) return;
    lastToast = Time::RealNow();
    // In the form of the chests' own labels.
    NotiManager::AddNoti(fmt::format("Unlocked by the chest at {} - {}", chest->chapter, chest->level));
}
