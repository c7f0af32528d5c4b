#include "engine/animation/skeleton_animation.h"

#include <stdexcept>

#include "engine/animation/clip_set.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(SkeletonAnimation);

void SkeletonAnimation::Declare(Fields& fields) {
    ClipPlayer::Declare(fields);
    std::string name;
    fields.Optional("startingClip", name);
    startingClip = Clips().Find(name);
    fields.Check(name.empty() || startingClip, "startingClip", "the name of one of its clips");
}

void SkeletonAnimation::SetAnimation(std::string_view name, bool looping) {
    Play(&Named(name), looping);
    waiting.clear();
}

void SkeletonAnimation::AddAnimation(std::string_view name, bool looping) {
    if (IsPlaying()) {
        waiting.emplace_back(&Named(name), looping);
    } else {
        SetAnimation(name, looping);
    }
}

float SkeletonAnimation::Duration(std::string_view name) const { return Named(name).length; }

void SkeletonAnimation::OnEnable() {
    ClipPlayer::OnEnable();
    if (!clip && startingClip) Play(startingClip, startingClip->loop);
}

void SkeletonAnimation::OnDisable() {
    waiting.clear();
    ClipPlayer::OnDisable();
}

void SkeletonAnimation::OnClipEnd() {
    if (!waiting.empty()) {
        Play(waiting.front().first, waiting.front().second);
        waiting.erase(waiting.begin());
    }
    // A copy, since the call may replace it.
    if (const Action notify = onComplete) notify();
}

const AnimationClip& SkeletonAnimation::Named(std::string_view name) const {
    const AnimationClip* found = Clips().Find(name);
    if (!found) throw std::invalid_argument("there is no clip called " + std::string(name));
    return *found;
}
