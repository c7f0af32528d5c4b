#pragma once

#include "engine/scene/component.h"
#include "framework/enums.h"

// Bursts currency icons out of one screen point and flies them to another. A flight outlives the screen that began it.
class EffectGetReward : public Component {
public:
    static constexpr int MAX_ICONS = 20;
    static inline Handle<EffectGetReward> Instance;

    // On real time. The callback runs as each icon arrives.
    static void ShowEffect(TagType type, int quantity, Vec2 from, Vec2 target, const Action& callback = {});
    // On game time.
    static void StartGemEffect(int quantity, Vec2 from, Vec2 target);

private:
    void OnCreate() override;
};
