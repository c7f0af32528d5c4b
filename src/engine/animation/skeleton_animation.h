#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "engine/animation/clip_player.h"

// A figure whose bones are its descendants, and whose clips the game sets by name on its one track.
// An unknown name throws std::invalid_argument.
class SkeletonAnimation : public ClipPlayer {
public:
    void Declare(Fields& fields) override;

    // Replaces what plays and what waits.
    void SetAnimation(std::string_view name, bool looping);
    // Plays after what is playing and waiting; a loop gives way at the end of its round.
    void AddAnimation(std::string_view name, bool looping);
    // In seconds, at speed 1.
    float Duration(std::string_view name) const;

    // Called at the end of a clip, and of each round of a loop.
    Action onComplete;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnClipEnd() override;
    const AnimationClip& Named(std::string_view name) const;

    const AnimationClip* startingClip = nullptr;
    std::vector<std::pair<const AnimationClip*, bool>> waiting;
};
