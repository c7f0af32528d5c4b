/*
 * Reads the animation files into ClipSets and keeps them by name in run state, from where NamedBy
 * hands out references. Reading a clip also extends the channel and event lists that the whole set
 * shares, and curves and events refer to these by index, so the lists are only ever appended to. A
 * mistake throws before Add stores the set, which leaves no half-read set behind.
 */
#include "engine/animation/clip_set.h"

#include <algorithm>
#include <map>

#include "engine/assets/fields.h"
#include "engine/core/run_state.h"

namespace {

// The message in ReadClip's check spells this number out, so the two have to change together.
constexpr float SHORTEST_CLIP = 0.01f;

struct ClipSets {
    std::map<std::string, ClipSet, std::less<>> byName;
};

// The index comes from before the push, so for a new item it is the old size, which is where the
// item lands.
template <class T, class Match>
std::size_t FindOrAdd(std::vector<T>& list, const T& item, Match matches) {
    const auto index = static_cast<std::size_t>(std::ranges::find_if(list, matches) - list.begin());
    if (index == list.size()) list.push_back(item);
    return index;
}

// A track is written under "target.property", or under the bare property for the animated object itself.
std::size_t ChannelOf(const DataNode& track, ClipSet& set) {
    // Splits at the last dot, so a target may contain dots itself: "arm.hand.x" is property x of
    // "arm.hand".
    const std::size_t dot = track.key.rfind('.');
    const bool hasTarget = dot != std::string::npos;
    // Carries the track's key and place but the property's name as its text, so that ReadAs parses
    // the name and a failure, here or later in Rig::Bind, points at the track.
    DataNode source{.kind = DataNode::Kind::Scalar, .key = track.key, .file = track.file, .line = track.line};
    source.text = hasTarget ? track.key.substr(dot + 1) : track.key;
    const ClipSet::Channel channel{hasTarget ? track.key.substr(0, dot) : "", ReadAs<AnimatedProperty>(source), source};
    return FindOrAdd(set.channels, channel,
                     [&](const ClipSet::Channel& other) { return other.source.key == track.key; });
}

void ReadTrack(const DataNode& track, AnimationClip& clip, ClipSet& set) {
    const std::size_t channel = ChannelOf(track, set);
    // The channel may have just been added beyond the end of this clip's curves, so the slots must
    // exist before they are indexed.
    clip.curves.resize(set.channels.size());
    ReadField(track, clip.curves[channel], nullptr);
    // Keys rise in time, so checking the last one covers them all. A key exactly at the length is
    // accepted.
    if (clip.curves[channel].value().keys.back().time > clip.length)
        track.Fail("expected keys within the clip's length");
}

void ReadEvent(const DataNode& event, AnimationClip& clip, ClipSet& set) {
    // Taking the previous event's time as the least allowed keeps the clip's events sorted.
    const float time = ReadTimeKey(event, clip.events.empty() ? 0 : clip.events.back().time);
    if (time > clip.length) event.Fail("expected an event within the clip's length");
    const auto name = ReadAs<std::string>(event);
    clip.events.push_back(
        {time, FindOrAdd(set.events, event, [&](const DataNode& other) { return other.text == name; })});
}

std::span<const DataNode> EntriesOf(const DataNode* map) {
    if (!map) return {};
    if (!map->IsMap()) map->Expected("a map");
    return map->items;
}

AnimationClip ReadClip(const DataNode& node, ClipSet& set) {
    AnimationClip clip{.name = node.key};
    Fields fields(node);
    fields.Required("length", clip.length);
    fields.Check(clip.length >= SHORTEST_CLIP, "length", "at least 0.01 seconds");
    fields.Optional("loop", clip.loop);
    fields.Optional("when", clip.when);
    fields.Optional("blend", clip.blend);
    fields.Optional("then", clip.then);
    // Both readers compare times with clip.length, so the length has to be read before them.
    for (const DataNode& track : EntriesOf(fields.Take("tracks"))) ReadTrack(track, clip, set);
    for (const DataNode& event : EntriesOf(fields.Take("events"))) ReadEvent(event, clip, set);
    fields.RejectUnknown();
    return clip;
}

}  // namespace

void ClipSet::LoadAll(const std::filesystem::path& dataFolder) {
    const std::filesystem::path folder = dataFolder / "animations";
    if (!std::filesystem::is_directory(folder)) return;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() != ".yaml") continue;
        // For animations/enemies/bat.yaml the set is called "enemies/bat", while error messages
        // name the path from the data folder.
        Add(entry.path().lexically_relative(folder).replace_extension().generic_string(),
            DataNode::Load(entry.path(), entry.path().lexically_relative(dataFolder).generic_string()));
    }
}

void ClipSet::Add(const std::string& name, const DataNode& file) {
    if (!file.IsMap() || file.items.empty()) file.Expected("a map of clips");
    ClipSet set;
    for (const DataNode& clip : file.items) set.clips.push_back(ReadClip(clip, set));
    // Rig::Pose indexes curves by channel without a bounds check. If the first clip has one track
    // and the second adds two more, the first grows here from one slot to three.
    for (AnimationClip& clip : set.clips) clip.curves.resize(set.channels.size());
    // Adding a name again replaces the set in place, which invalidates clip pointers taken from
    // the old one.
    RunState<ClipSets>().byName[name] = std::move(set);
}

const ClipSet& ClipSet::NamedBy(const DataNode& node) {
    const auto& sets = RunState<ClipSets>().byName;
    const auto found = sets.find(node.text);
    if (found == sets.end()) node.Expected("the name of a file below animations/");
    return found->second;
}

const AnimationClip* ClipSet::Find(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}
