#include "framework/ui/change_scene_effect_popup.h"

#include "engine/scene/authoring.h"
#include "engine/scene/faults.h"

REGISTER_COMPONENT(ChangeSceneEffectPopup);

void ChangeSceneEffectPopup::Declare(Fields& fields) {
    fields.Required("curtain", curtain);
    fields.Required("fallSeconds", fallSeconds);
    fields.Required("holdSeconds", holdSeconds);
    fields.Required("riseSeconds", riseSeconds);
}

void ChangeSceneEffectPopup::OnCreate() {
    object().KeepAcrossScenes();
    StartRoutine(Play());
}

void ChangeSceneEffectPopup::Finally() const {
    if (FinallyEffect) FinallyEffect();
}

Routine ChangeSceneEffectPopup::Play() {
    co_await MoveCurtain(0, 1, fallSeconds).SetEase(Ease::OutCubic);
    // Whatever goes wrong behind the curtain, it must rise again.
    Faults::Guard(&object(), [this] { Finally(); });
    // The next frame builds the new scene and may be a long one, which must not be taken out of the rise.
    co_await NextFrame();
    co_await WaitRealSeconds(holdSeconds);
    co_await MoveCurtain(1, 0, riseSeconds).SetEase(Ease::InCubic);
    AutoDestroy();
}

// In shares of the screen's height, which differs from phone to phone.
Tween ChangeSceneEffectPopup::MoveCurtain(float fromCover, float toCover, float seconds) const {
    const auto hang = [this](float cover) { curtain->SetPosition({0, (1 - cover) * curtain->Size().y}); };
    return Tween::Value(curtain, fromCover, toCover, seconds, hang).RealTime();
}
