/*
 * Checks the sound generator at both ends: recipes written inline are read and mixed down, and the
 * built clips are read back as samples. A built clip must be loud without clipping, and must begin
 * and end near silence or, if it loops, join its own start smoothly. Short clips must also differ
 * from one another, for which each is reduced to shares of energy that can be compared whatever
 * its loudness.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <fstream>
#include <map>
#include <set>

#include "engine/audio/audio_clip.h"
#include "soundgen/mixdown.h"

namespace {

// These are held to a smooth seam and not to quiet ends, so a new looping clip has to be named
// here as well.
const std::set<std::string> LOOPS = {"home", "battle", "lucky_spin"};

Recipe ReadRecipe(const std::string& yaml) {
    return Recipe::Read(DataNode::Parse(yaml, "tune"), DataNode::Parse("flute: [{}]", "instruments"));
}

// Takes every file beside the click sound for a clip, so a new clip is tested without being
// listed.
std::vector<std::string> BuiltClips() {
    std::vector<std::string> names;
    const std::filesystem::path folder = std::filesystem::path(AudioClip::Find("click").File()).parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().stem());
    return names;
}

// Left and right in turn.
std::vector<std::int16_t> ReadSamples(const std::string& name) {
    const AudioClip clip = AudioClip::Find(name);
    std::vector<std::int16_t> samples(2 * SampleCount(clip.Length()));
    std::ifstream file(clip.File(), std::ios::binary);
    // Skips 44 bytes and reads two bytes for each sample. A file shorter than its clip's length
    // promises fails here.
    EXPECT_TRUE(file.seekg(44).read(reinterpret_cast<char*>(samples.data()), std::ssize(samples) * 2)) << name;
    return samples;
}

// How a clip's energy is spread over the octaves and over its first tenths of a second. The shares add up to 1.
std::vector<double> Fingerprint(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t OCTAVES = 7, SLICES = 10;
    std::vector<double> shares(OCTAVES * SLICES);
    double below[OCTAVES][2] = {}, total = 0;
    for (std::size_t i = 0; i < samples.size() / 2; ++i) {
        // Only the left channel is heard.
        double above = samples[2 * i];
        for (std::size_t octave = 0; octave < OCTAVES; ++octave) {
            // Each pass smooths the signal twice and counts what the smoothing took away as this
            // octave's energy. The smooth rest goes on to the next pass, whose rate is half as
            // high: 0.9, 0.45, 0.225 and so on.
            const double rate = 0.9 / (1 << octave);
            below[octave][0] += (above - below[octave][0]) * rate;
            below[octave][1] += (below[octave][0] - below[octave][1]) * rate;
            const double energy = std::pow(above - below[octave][1], 2);
            // A slice lasts 0.04 seconds, and all that comes after the ninth falls into the last
            // one. Octave 2 in slice 3 is share 2 * 10 + 3 = 23.
            shares[octave * SLICES + std::min(i / SampleCount(0.04), SLICES - 1)] += energy;
            total += energy;
            above = below[octave][1];
        }
    }
    for (double& share : shares) share /= total;
    return shares;
}

}  // namespace

TEST(Soundgen, ReadsNotesPhrasesAndChordDegrees) {
    const Recipe recipe = ReadRecipe(R"(
level: -20
bar: 4
chords: Am F
phrases: {figure: 1+3:3 - |}
tracks: [{instrument: flute, lowestRoot: G3, play: figure*2 Bb4:2}])");
    // The figure fills one bar, so its first round falls under Am and its second under F. No root
    // may lie below G3: A3 is 220 Hz with its third C4 at 262, while F has to go up to F4 at 349,
    // with A4 at 440. Bb4 follows at step 8.
    std::vector<std::pair<int, int>> startsAndHertz;
    for (const Note& note : recipe.tracks[0].line.notes)
        startsAndHertz.emplace_back(note.start, std::lround(note.frequency));
    EXPECT_EQ(startsAndHertz, (decltype(startsAndHertz){{0, 220}, {0, 262}, {4, 349}, {4, 440}, {8, 466}}));
}

TEST(Soundgen, RefusesMistakes) {
    const std::pair<std::string, std::string> cases[] = {
        {"bar: 4\ntracks: [{instrument: flute, play: C4:4 | D4:3 |}]", "tune:3: play: bar 2 does not have 4 steps"},
        {"tracks: [{instrument: flute, play: chorus}]", "expected a note or a phrase, found 'chorus'"},
        {"phrases: {a: C4 a}\ntracks: [{instrument: flute, play: a}]", "contains itself"},
        {"chords: C\ntracks: [{instrument: flute, lowestRoot: C3, play: 1 1}]", "bar 2 has no chord"},
        {"loop: true\ntracks: [{instrument: flute, play: C4:2}, {instrument: flute, play: C4}]", "the loop has 2"},
        {"layers: [{pitch: 440, decay: 0.01}]", "it would clip"}};
    for (const auto& [yaml, message] : cases) {
        // The level goes in front as a line of its own, so a case's second line is the recipe's
        // third, as in "tune:3". Reading and mixing both run inside the check, since a mistake may
        // show in either.
        EXPECT_THAT([&] { MixDown(ReadRecipe("level: -10\n" + yaml)); },
                    testing::ThrowsMessage<std::exception>(testing::HasSubstr(message)));
    }
}

TEST(BuiltClips, AreAudibleAndNeitherClipNorClick) {
    for (const std::string& name : BuiltClips()) {
        const std::vector<std::int16_t> samples = ReadSamples(name);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        // The largest 16-bit sample is 32767. The lowest is negated as an int, so that even -32768
        // has a positive counterpart.
        EXPECT_THAT(std::max<int>(-lowest, highest), testing::AllOf(testing::Gt(3000), testing::Lt(30000))) << name;

        // Left and right alternate, so this is the last sample of the left channel.
        const std::size_t last = samples.size() - 2;
        if (!LOOPS.contains(name)) {
            EXPECT_LT(std::abs(samples[0]) + std::abs(samples[last]), 10) << name;
            continue;
        }
        // The step from the last sample back to the first may be no larger than the steepest one
        // among the 200 before it, or than 10 where the tune ends quietly.
        int steepest = 10;
        for (std::size_t i = last - 400; i < last; i += 2)
            steepest = std::max(steepest, std::abs(samples[i + 2] - samples[i]));
        EXPECT_LE(std::abs(samples[0] - samples[last]), steepest) << name << " jumps at its seam";
    }
}

TEST(BuiltClips, NoTwoEffectsAreAlike) {
    std::map<std::string, std::vector<double>> earlier;
    for (const std::string& name : BuiltClips()) {
        // Jingles differ by their tunes, which a fingerprint does not hear.
        if (AudioClip::Find(name).Length() > 2) continue;
        const std::vector<double> shares = Fingerprint(ReadSamples(name));
        for (const auto& [other, otherShares] : earlier) {
            // Equal fingerprints overlap by 1 and wholly different ones by 0. Shares of 0.7 and
            // 0.3 against 0.4 and 0.6 give 0.4 + 0.3 = 0.7, which passes.
            double overlap = 0;
            for (std::size_t i = 0; i < shares.size(); ++i) overlap += std::min(shares[i], otherShares[i]);
            EXPECT_LT(overlap, 0.85) << name << " and " << other;
        }
        earlier[name] = shares;
    }
}
