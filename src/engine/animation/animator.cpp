/*
 * Picks the clip to play from the parameters that are on. SetBool only notes the matching clips,
 * and ChooseClip acts on them when the player is enabled or advances.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/clip_set.h"
#include "engine/scene/authoring.h"

REGISTER_COMPONENT(Animator);

void Animator::SetBool(std::string_view parameter, bool value) {
    for (const AnimationClip& candidate : Clips().clips) {
        if (candidate.when != parameter) continue;
        // Removed first, so switching on twice leaves one entry.
        std::erase(switchedOn, &candidate);
        if (value) switchedOn.push_back(&candidate);
    }
}

void Animator::OnEnable() {
    ClipPlayer::OnEnable();
    ChooseClip();
}

void Animator::ChooseClip() {
    const std::vector<AnimationClip>& all = Clips().clips;
    const auto idle = std::ranges::find(all, std::string_view(), &AnimationClip::when);
    const AnimationClip* wanted = idle == all.end() ? nullptr : &*idle;
    // The pointers lead into one vector, so the lowest is the earliest clip.
    if (!switchedOn.empty()) wanted = std::ranges::min(switchedOn);
    if (wanted != clip) Play(wanted, wanted && wanted->loop);
}
