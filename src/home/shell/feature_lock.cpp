#include "engine/scene/authoring.h"
#include "engine/tween/tween.h"
#include "engine/ui/pointer.h"
#include "tutorial/focus_button_controller.h"

namespace {

// Lies over the button of a locked feature and takes its taps.
class FeatureLock : public PointerHandler {
public:
    void Declare(Fields& fields) override { fields.Required("padlock", padlock); }

private:
    void OnPointerClick() override;

    Handle<Object> padlock;
};

}  // namespace

REGISTER_COMPONENT(FeatureLock);

void FeatureLock::OnPointerClick() {
    constexpr float RATTLE_DEGREES = 30;
    constexpr float RATTLE_SECONDS = 0.7f;
    Tween::KillAll(padlock);
    padlock->SetRotation(RATTLE_DEGREES);
    Tween::Rotate(padlock, 0, RATTLE_SECONDS).SetEase(Ease::OutElastic).RealTime();
    // A quest may point at a locked feature, whose own button never hears the tap that closes the spotlight.
    FocusButtonController::Instance->DisableFocusView();
}
