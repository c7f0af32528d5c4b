#pragma once

#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/ease.h"

enum class LoopType { Restart, Yoyo };

// A change over time, or none. It plays from its creation on game time with Ease::OutQuad unless told otherwise, and
// ends with its target. Dropping this value does not stop it.
//
// A kind that is given its start sets it at once; the others start from what they find when their turn comes.
class Tween {
public:
    static constexpr int FOREVER = -1;

    static Tween Value(ObjectRef target, float from, float to, float seconds, std::function<void(float)> set);
    static Tween Value(ObjectRef target, std::function<Vec2()> get, Vec2 to, float seconds,
                       std::function<void(Vec2)> set);
    static Tween Scale(ObjectRef target, float to, float seconds);
    static Tween Scale(ObjectRef target, float from, float to, float seconds);
    static Tween Scale(ObjectRef target, Vec2 to, float seconds);
    // The local, anchored position.
    static Tween Position(ObjectRef target, Vec2 to, float seconds);
    // The world position.
    static Tween Move(ObjectRef target, Vec2 to, float seconds);
    static Tween Jump(ObjectRef target, Vec2 to, float height, float seconds);
    static Tween Rotate(ObjectRef target, float to, float seconds);
    static Tween Size(ObjectRef target, Vec2 to, float seconds);
    // Of the target's canvas group, or else of its picture or label.
    static Tween Fade(ObjectRef target, float to, float seconds);
    static Tween Fade(ObjectRef target, float from, float to, float seconds);
    static Tween DelayedCall(ObjectRef target, float seconds, Action action);
    // Its steps run on its clock and keep their own eases.
    static Tween Sequence(ObjectRef target);

    static void KillAll(ObjectRef target);
    static void UpdateAll();

    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween RealTime() const;
    Tween Delay(float seconds) const;
    // A sequence can only restart.
    Tween Loops(int count, LoopType type = LoopType::Restart) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    Tween Append(const Tween& step) const;
    // Starts together with the step before it.
    Tween Join(const Tween& step) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Action action) const;

    // These do nothing to a tween that has ended, or to none.
    void Pause() const;
    void Play() const;
    // Stops it where it is, without completing it.
    void Kill() const;
    bool IsActive() const;

    // Lets a routine await its end.
    operator Wait() const;

    struct Track;

private:
    static Tween Start(ObjectRef target, float seconds, std::function<void(float)> apply);
    Tween Insert(float time, const Tween& step) const;

    std::shared_ptr<Track> track;
};
