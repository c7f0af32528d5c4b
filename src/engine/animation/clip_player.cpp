/*
 * Moves the playing clips forward each frame, poses their objects and fires the events on the way.
 * Declare ties the player to its clip set, rig and event actions, and Play resets the state for a
 * new clip. UpdateAll then lets each player Advance from stop to stop, and finally poses those
 * that a Play has left unposed.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/animation/animation_events.h"
#include "engine/animation/clip_set.h"
#include "engine/core/run_state.h"
#include "engine/scene/authoring.h"
#include "engine/scene/faults.h"
#include "engine/scene/roster.h"
#include "engine/scene/time.h"

namespace {

// Keeps the rounds of one frame countable.
constexpr float TOP_SPEED = 10'000;

Roster<ClipPlayer>& Players() { return RunState<Roster<ClipPlayer>>(); }

}  // namespace

void ClipPlayer::UpdateAll() {
    Players().ForEach([](ClipPlayer& player) { Faults::Guard(&player.object(), [&] { player.Advance(); }); });
    // What an event has just created is drawn in this frame.
    Players().ForEach([](ClipPlayer& player) {
        if (!player.posed) Faults::Guard(&player.object(), [&] { player.Pose(); });
    });
}

void ClipPlayer::Declare(Fields& fields) {
    const DataNode* name = fields.Take("clips");
    fields.Check(name != nullptr, "clips", "the name of a file below animations/");
    clips = &ClipSet::NamedBy(*name);
    fields.Optional("playbackSpeed", speed);
    fields.Check(speed >= 0 && speed <= TOP_SPEED, "playbackSpeed", "a speed from 0 to 10000");
    fields.Optional("realTime", realTime);
    rig.Bind(*clips, object());
    BindEvents();
}

// The test is written so that a negative value, and one that is not a number, both give 0.
void ClipPlayer::SetSpeed(float value) { speed = value > 0 ? std::min(value, TOP_SPEED) : 0; }

std::string_view ClipPlayer::CurrentClip() const { return clip ? std::string_view(clip->name) : std::string_view(); }

void ClipPlayer::Play(const AnimationClip* next, bool looping) {
    // Blends only from one clip to another. Starting from nothing, or stopping, takes effect at
    // once.
    blendLeft = clip && next ? next->blend : 0;
    rig.BeginBlend();
    clip = next;
    loop = looping;
    time = 0;
    nextEvent = 0;
    finished = false;
    posed = false;
}

void ClipPlayer::OnEnable() { Players().Add(*this); }

void ClipPlayer::OnDisable() {
    Players().Remove(*this);
    Play(nullptr, false);
    // The player has left the roster, so UpdateAll no longer poses it and the pose without a clip
    // must be made here.
    if (!IsEnabled()) Pose();
}

void ClipPlayer::BindEvents() {
    if (clips->events.empty()) return;
    AnimationEvents offered;
    // Walks from this object up to the root. The search below takes the first match, so the
    // nearest component that declares a name wins.
    for (const Object* scope = &object(); scope; scope = scope->Parent()) {
        for (const auto& component : scope->Components()) {
            if (auto* listener = dynamic_cast<AnimationListener*>(component.get())) listener->DeclareEvents(offered);
        }
    }
    for (const DataNode& event : clips->events) {
        const auto found =
            std::ranges::find_if(offered.actions, [&](const auto& entry) { return entry.first == event.text; });
        if (found == offered.actions.end())
            event.Expected("an event that a component of " + object().Path() + " declares");
        // Actions keep the order of clips->events, which is what the index of a clip's event
        // refers to.
        actions.push_back(found->second);
    }
}

// Time stops at each event and at each end, where the game may switch the clip or take the object away.
void ClipPlayer::Advance() {
    ChooseClip();
    double left = (realTime ? Time::RealDelta() : Time::Delta()) * speed;
    if (left <= 0) return;
    // With a looping clip of length 1, an event at 0.4, time 0.3 and 0.9 left, it goes to 0.4 and
    // fires, goes to 1 and wraps, and rests at 0.2.
    while (IsPlaying() && !object().IsDestroyed()) {
        const bool toEvent = nextEvent < clip->events.size();
        const float stop = toEvent ? clip->events[nextEvent].time : clip->length;
        const float way = stop - time;
        blendLeft -= std::min(way, static_cast<float>(left));
        if (left < way) {
            time += static_cast<float>(left);
            return Pose();
        }
        left -= way;
        time = stop;
        Pose();
        if (!IsPlaying()) return;
        if (toEvent) {
            // nextEvent moves on before the action runs. If the action calls Play, the reset to 0
            // stands and the new clip keeps its first event.
            Faults::Guard(&object(), actions[clip->events[nextEvent++].index]);
        } else {
            EndRound();
        }
    }
}

void ClipPlayer::EndRound() {
    if (loop) {
        time = 0;
        nextEvent = 0;
    } else {
        finished = true;
        // Ends a blend that outlasts the clip, so the last pose is shown in full. The ending comes
        // last, since it may take the object away.
        blendLeft = 0;
        Pose();
        ApplyEnding(clip->then, object());
    }
}

void ClipPlayer::Pose() {
    posed = true;
    // The weight grows from 0 to 1: with a blend of 0.5 and 0.2 left it is 0.6. Play leaves
    // blendLeft above 0 only with a clip, so the division does not meet a null one.
    rig.Pose(clip, time, blendLeft > 0 ? 1 - blendLeft / clip->blend : 1);
}
