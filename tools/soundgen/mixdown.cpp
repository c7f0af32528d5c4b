/*
 * Mixes the tracks of a recipe into finished stereo samples. The notes are added up first; then
 * each side gets room for its tail, reverb, a bass cut and, in a loop, the folding of the tail
 * over the start. The level is set after all that, because those steps change the loudness, and
 * trimming comes last, because what is inaudible depends on the final level.
 */
#include "mixdown.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

namespace {

constexpr float HIGHEST_PEAK = 0.9f;
constexpr float INAUDIBLE = 0.003f;
// Also gives AddReverb the length it needs, as it copies a whole delay's worth of samples from the
// start.
constexpr double REVERB_SECONDS = 1.6;

void AddTrack(Stereo& mix, const Track& track, double step) {
    // The squares of the two gains add up to twice that of the track's gain at any pan, so a sound
    // keeps its power as it moves. Pan 0 gives 1 and 1, pan 1 gives 0 and about 1.41. Beyond -1 or
    // 1 a root would be NaN.
    const float gains[] = {track.gain * std::sqrt(1 - track.pan), track.gain * std::sqrt(1 + track.pan)};
    std::map<std::pair<float, int>, Samples> played;
    for (const Note& note : track.line.notes) {
        // Notes of equal pitch and length are rendered once. Strength is not in the key, since it
        // is applied while mixing.
        Samples& sound = played[{note.frequency, note.length}];
        if (sound.empty()) sound = PlayNote(track.instrument, note.frequency, static_cast<float>(note.length * step));
        // Worked out from the start of the track each time, so that rounding does not add up from
        // note to note.
        const std::size_t start = SampleCount(note.start * step);
        for (std::size_t side = 0; side < mix.size(); ++side) {
            mix[side].resize(std::max(mix[side].size(), start + sound.size()));
            for (std::size_t i = 0; i < sound.size(); ++i)
                mix[side][start + i] += sound[i] * gains[side] * note.strength;
        }
    }
}

// Damped echoes side by side, then smeared. The sides get different `spread`s, which makes the room wide.
void AddReverb(Samples& samples, float amount, std::size_t spread) {
    // Keeps the dying echoes from sinking into denormal numbers, which are slow.
    constexpr float FLOOR = 1e-12f;

    Samples wet(samples.size()), line(samples.size());
    for (std::size_t delay : {1277, 1499, 1693, 1889, 2099, 2311}) {
        delay += spread;
        // Nothing has come back yet during the first delay, so the line begins as the plain input.
        std::copy_n(samples.begin(), delay, line.begin());
        float damped = 0;
        for (std::size_t i = delay; i < samples.size(); ++i) {
            // Moves halfway to the echo at each sample, which dulls the high notes a little more
            // on every trip. The 0.76 below 1 makes the echoes die away.
            damped += (line[i - delay] - damped) * 0.5f + FLOOR;
            line[i] = samples[i] + damped * 0.76f;
            wet[i] += damped;
        }
    }
    for (const std::size_t delay : {557, 341, 223}) {
        for (std::size_t i = 0; i < wet.size(); ++i) {
            // The line still holds the last echo, but only places already rewritten in this pass
            // are read.
            const float delayed = i < delay ? 0 : line[i - delay];
            line[i] = wet[i] + delayed / 2;
            wet[i] = delayed - line[i] / 2;
        }
    }
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] += wet[i] * amount / 4;
}

void CutBelow(Samples& samples, float hertz) {
    const double rate = 2 * std::numbers::pi * hertz / SAMPLE_RATE;
    double low = 0;
    for (float& sample : samples) {
        // `low` follows the slow part of the signal, and taking it away leaves what is above
        // `hertz`.
        low += (sample - low) * rate;
        sample -= static_cast<float>(low);
    }
}

// What rings on past the end of a loop is heard over its beginning.
void WrapAround(Samples& samples, std::size_t length) {
    // The remainder lets a tail go round more than once: in a loop of 100 samples, both 130 and
    // 230 are added to 30.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

// The loudest tenth of a second, without the deep bass that a phone cannot play.
float Loudness(Samples samples) {
    const std::size_t window = SampleCount(0.1);
    CutBelow(samples, 150);
    double energy = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: the newest sample enters and the one that has left the window is taken
        // out. A clip shorter than the window is still divided by the whole window, and so counts
        // as quieter.
        energy += samples[i] * samples[i];
        if (i >= window) energy -= samples[i - window] * samples[i - window];
        most = std::max(most, energy);
    }
    return static_cast<float>(std::sqrt(most / window));
}

void SetLevel(Stereo& mix, float decibels) {
    // Brings the average of the two sides to the level while keeping their balance. At -20
    // decibels the target is 0.1; sides of 0.2 and 0.3 get a gain of 0.4 and become 0.08 and 0.12.
    const float gain = std::pow(10.0f, decibels / 20) * 2 / (Loudness(mix[0]) + Loudness(mix[1]));
    float peak = 0;
    for (Samples& side : mix) {
        for (float& sample : side) peak = std::max(peak, std::abs(sample *= gain));
    }
    if (peak <= HIGHEST_PEAK) return;
    // The level has to fall by as many decibels as the peak: at -12 with a peak of 1.8, the
    // highest is about -18.
    const float highest = decibels + 20 * std::log10(HIGHEST_PEAK / peak);
    throw std::runtime_error(fmt::format("level: it would clip above {:.1f}", highest));
}

// A unit's sound is not started again until its clip is over, so an inaudible tail would leave gaps in a battle.
void TrimTail(Stereo& mix) {
    std::size_t length = mix[0].size();
    while (length > 1 && std::abs(mix[0][length - 1]) + std::abs(mix[1][length - 1]) < 2 * INAUDIBLE) --length;
    // Ends the clip at zero, as a sudden cut would click. Of 800 samples the last 100 fade; below
    // 8 samples there is no fade and no division by it.
    const std::size_t fade = length / 8;
    for (Samples& side : mix) {
        side.resize(length);
        for (std::size_t i = 0; i < fade; ++i) side[length - 1 - i] *= static_cast<float>(i) / fade;
    }
}

}  // namespace

Stereo MixDown(const Recipe& recipe) {
    Stereo mix;
    for (const Track& track : recipe.tracks) AddTrack(mix, track, recipe.step);
    std::size_t spread = 0;
    for (Samples& side : mix) {
        side.resize(side.size() + SampleCount(REVERB_SECONDS));
        if (recipe.reverb > 0) AddReverb(side, recipe.reverb, spread += 37);
        CutBelow(side, 30);
        // The line's length includes rests at its end, which the mixed samples alone would not
        // show.
        if (recipe.loop) WrapAround(side, SampleCount(static_cast<double>(recipe.step) * recipe.tracks[0].line.length));
    }
    SetLevel(mix, recipe.level);
    if (!recipe.loop) TrimTail(mix);
    return mix;
}
