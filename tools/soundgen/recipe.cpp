/*
 * Builds a Recipe from its data file and the shared instruments. The Score is filled before the
 * tracks, since reading a track's notes needs the bars, phrases and chords. RejectUnknown comes
 * after the other fields have been asked for, so that it can tell which are left over. The Score
 * points into the file's nodes, but it ends with Read and the Recipe keeps only values.
 */
#include "recipe.h"

#include <fmt/core.h>

namespace {

Track ReadTrack(const DataNode& node, const Score& score, const DataNode& instruments) {
    Fields fields(node);
    Track track;
    std::string name;
    fields.Required("instrument", name);
    const DataNode* instrument = instruments.Find(name);
    // Has to come before the pointer is followed below.
    fields.Check(instrument != nullptr, "instrument", "one of the shared instruments");
    track.instrument = ReadAs<Instrument>(*instrument);

    fields.Optional("gain", track.gain);
    fields.Optional("pan", track.pan);
    fields.Check(std::abs(track.pan) <= 1, "pan", "a number from -1 to 1");
    int transpose = 0;
    fields.Optional("transpose", transpose);
    const DataNode* play = fields.Take("play");
    if (!play) node.Fail("the track has nothing to play");
    // A missing `lowestRoot` is passed on as null; the score objects only if the line plays chord
    // degrees.
    track.line = score.Read(*play, fields.Take("lowestRoot"), transpose);
    fields.RejectUnknown();
    return track;
}

}  // namespace

Recipe Recipe::Read(const DataNode& file, const DataNode& instruments) {
    Fields fields(file);
    Recipe recipe;
    fields.Required("level", recipe.level);
    fields.Optional("loop", recipe.loop);
    fields.Optional("reverb", recipe.reverb);
    fields.Optional("step", recipe.step);
    fields.Check(recipe.step > 0, "step", "a time above 0");

    Score score;
    score.Declare(fields);
    if (const DataNode* tracks = fields.Take("tracks")) {
        for (const DataNode& node : tracks->items) {
            const int length = recipe.tracks.emplace_back(ReadTrack(node, score, instruments)).line.length;
            const int expected = recipe.tracks.front().line.length;
            // All tracks of a loop must come round together. A recipe that plays once may have
            // tracks that end at different times.
            if (recipe.loop && length != expected) {
                node.Fail(fmt::format("the track has {} steps, but the loop has {}", length, expected));
            }
        }
    }
    if (const DataNode* layers = fields.Take("layers")) {
        // A frequency of 1 makes the layers' own pitch count as hertz, since the two are
        // multiplied. The hit is held for one step.
        const Line oneHit{.notes = {{.start = 0, .length = 1, .frequency = 1, .strength = 1}}, .length = 1};
        recipe.tracks.push_back({ReadAs<Instrument>(*layers), oneHit});
    }
    fields.RejectUnknown();
    // MixDown takes the length of a loop from the first track, so a recipe without one must not
    // get through.
    if (recipe.tracks.empty() || recipe.tracks.front().line.notes.empty()) file.Expected("layers or tracks with notes");
    return recipe;
}
