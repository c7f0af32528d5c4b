#pragma once

#include <string_view>

#include "engine/animation/clip_player.h"

// A figure whose bones are its descendants, and whose clips the game sets by name.
class SkeletonAnimation : public ClipPlayer {
public:
    void Declare(Fields& fields) override;

    // Replaces what plays. An unknown name throws std::invalid_argument.
    void SetAnimation(std::string_view name, bool looping);

private:
    void OnEnable() override;

    const AnimationClip* startingClip = nullptr;
};
