/*
 * Adds up frame time until a random wait is over, then plays the clip once and draws the next
 * wait. The wait runs from one start to the next, so the clip's own length is part of it.
 */
#include "framework/ui/delay_skeleton_anim.h"

#include "engine/animation/skeleton_animation.h"
#include "engine/core/random.h"
#include "engine/scene/authoring.h"
#include "engine/scene/time.h"

REGISTER_COMPONENT(DelaySkeletonAnim);

void DelaySkeletonAnim::Declare(Fields& fields) {
    fields.Optional("min", min);
    fields.Optional("max", max);
    fields.Check(min <= max, "max", "a time no shorter than min");
    fields.Required("anim", anim);
    fields.Required("animName", animName);
}

void DelaySkeletonAnim::RandomTime() {
    _countTimer = 0;
    _randomTime = Random::Cosmetic().Range(min, max);
}

void DelaySkeletonAnim::OnUpdate() {
    _countTimer += Time::Delta();
    if (_countTimer < _randomTime) return;
    RandomTime();
    anim->SetAnimation(animName, false);
}
