#pragma once

#include <vector>

#include "engine/core/handle.h"

class Object;
struct AnimationClip;
struct ClipSet;
enum class AnimatedProperty;

// The channels of a clip set, tied to the objects of one tree.
class Rig {
public:
    // Throws DataError for a track that the tree cannot take.
    void Bind(const ClipSet& set, Object& root);
    // Keeps the present pose as the one to blend from.
    void BeginBlend();
    // With no clip, the pose at rest. A weight below 1 leaves some of the kept pose in.
    void Pose(const AnimationClip* clip, float time, float weight);

private:
    struct Joint {
        float Neutral() const;
        void NoteRest();
        void Write() const;

        Handle<Object> object;
        AnimatedProperty property;
        float rest = 0;
        float value = 0;
        float blendFrom = 0;
    };

    std::vector<Joint> joints;
    // The channel of each joint: an even scale takes two.
    std::vector<std::size_t> channels;
    bool knowsRest = false;
};
