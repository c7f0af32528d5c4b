#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/clip_player.h"

// Plays the first clip whose `when` parameter is on, or else the first clip without one. Enabling it starts afresh,
// and disabling it puts its objects back at rest.
class Animator : public ClipPlayer {
public:
    // Read once a frame: switching a parameter off and on again in between does not restart its clip.
    void SetBool(std::string_view parameter, bool value);

private:
    void OnEnable() override;
    void ChooseClip() override;

    std::vector<const AnimationClip*> switchedOn;
};
