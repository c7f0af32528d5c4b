#pragma once

#include <string>

#include "engine/scene/component.h"

class SkeletonAnimation;

// Replays one clip of an idle figure at random intervals of game time.
class DelaySkeletonAnim : public Component {
public:
    void Declare(Fields& fields) override;
    // Starts the wait afresh.
    void RandomTime();

private:
    void OnStart() override { RandomTime(); }
    void OnUpdate() override;

    float min = 3;
    float max = 7;
    Handle<SkeletonAnimation> anim;
    std::string animName;
    float _randomTime = 0;
    float _countTimer = 0;
};
