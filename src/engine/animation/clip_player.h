#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/rig.h"
#include "engine/scene/component.h"

// Plays one clip of a set at a time on its object and the descendants, and calls every event once as it passes.
class ClipPlayer : public Component {
public:
    static void UpdateAll();

    void Declare(Fields& fields) override;

    float Speed() const { return speed; }
    void SetSpeed(float value);
    // Empty when nothing has been played.
    std::string_view CurrentClip() const;
    bool IsPlaying() const { return clip && !finished; }

protected:
    const ClipSet& Clips() const { return *clips; }
    // From its beginning. With no clip the objects return to rest.
    void Play(const AnimationClip* next, bool looping);
    void OnEnable() override;
    void OnDisable() override;

    const AnimationClip* clip = nullptr;

private:
    // Once a frame, before time moves.
    virtual void ChooseClip() {}

    void BindEvents();
    void Advance();
    void EndRound();
    void Pose();

    const ClipSet* clips = nullptr;
    float speed = 1;
    bool realTime = false;

    Rig rig;
    std::vector<Action> actions;
    float time = 0;
    float blendLeft = 0;
    std::size_t nextEvent = 0;
    bool loop = false;
    bool finished = false;
    bool posed = false;
};
