/*
 * Lets a clip be played by name and starts an authored one when enabled, leaving the playing
 * itself to ClipPlayer.
 */
#include "engine/animation/skeleton_animation.h"

#include <stdexcept>

#include "engine/animation/clip_set.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Declare(Fields& fields) {
    // Comes first because Clips() dereferences a pointer that begins as null.
    ClipPlayer::Declare(fields);
    std::string name;
    fields.Optional("startingClip", name);
    startingClip = Clips().Find(name);
    fields.Check(name.empty() || startingClip, "startingClip", "the name of one of its clips");
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool looping) {
    const AnimationClip* found = Clips().Find(name);
    if (!found) throw std::invalid_argument("there is no clip called " + std::string(name));
    Play(found, looping);
}

void SkeletonAnimation::OnEnable() {
    ClipPlayer::OnEnable();
    // A clip that is already set wins over the starting one.
    if (!clip && startingClip) Play(startingClip, startingClip->loop);
}
