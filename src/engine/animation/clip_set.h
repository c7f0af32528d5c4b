#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/curve.h"
#include "engine/animation/ending.h"
#include "engine/assets/data_node.h"

// Positions and rotations add to the authored pose and scales multiply it. Alpha and active replace it.
enum class AnimatedProperty { x, y, rotation, scale, scaleX, scaleY, alpha, active };

struct AnimationClip {
    struct Event {
        float time = 0;
        // Its place among the set's events.
        std::size_t index = 0;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    // The animator's bool parameter that selects it, if any.
    std::string when;
    // Seconds in which the pose of the clip before it fades.
    float blend = 0.1f;
    Ending then = Ending::stay;
    // By channel. A channel without one is at rest.
    std::vector<std::optional<Curve>> curves;
    std::vector<Event> events;
};

// One file of data/animations, shared by all that play it until the run ends.
struct ClipSet {
    // One property of one object, which some clip of the set moves.
    struct Channel {
        // A descendant's name or path; empty for the animated object itself.
        std::string target;
        AnimatedProperty property;
        DataNode source;
    };

    // These two throw DataError. A set's name is its path below the folder, without the ending.
    static void LoadAll(const std::filesystem::path& dataFolder);
    static void Add(const std::string& name, const DataNode& file);
    static const ClipSet& NamedBy(const DataNode& node);

    const AnimationClip* Find(std::string_view name) const;

    std::vector<AnimationClip> clips;
    std::vector<Channel> channels;
    // The name of each event, where it was first written.
    std::vector<DataNode> events;
};
