#pragma once

#include "framework/ui/effect_get_reward.h"
#include "framework/ui/ui_sounds.h"
#include "home/shell/home_canvas_controller.h"

// Flies gems that were just paid to the home screen's counter.
inline void ShowGemPayout(int quantity, ObjectRef from) {
    EffectGetReward::StartGemEffect(quantity, from->WorldPosition(), HomeCanvasController::Instance->GetGemPoint());
    UiSounds::Play(TagType::Upgrade);
}
