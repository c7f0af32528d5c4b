/*
 * Synthesizes a note by adding up the layers of an instrument. For each sample of a layer, an
 * oscillator gives the wave, a filter may shape it, and the envelope sets its loudness. Oscillator
 * and filter carry state from one sample to the next, so the samples must be made in order, with a
 * new pair for each layer. The checks in Layer::Declare keep zeros out of the divisions and powers
 * used here.
 */
#include "voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/random.h"

namespace {

constexpr float PI = std::numbers::pi_v<float>;
// The natural logarithm of 1/1000, the factor that makes a sound 60 decibels quieter.
constexpr float MINUS_60_DB = -6.908f;
constexpr float LOWEST_STRING = 20;

// One layer's source of samples. A tone repeats a table with one cycle, a string keeps adding to
// its table, and noise uses no table.
class Oscillator {
public:
    Oscillator(const Layer& layer, float frequency, std::uint64_t seed) : wave(layer.wave), random(seed) {
        // Drawn for the higher end of the pitch sweep, so that a harmonic that fits there fits all
        // the way.
        if (wave == Wave::Tone) DrawCycle(layer.harmonics, frequency * std::max(layer.pitch.x, layer.pitch.y));
        // A string keeps the pitch it is plucked at: the frequency given to Next has no effect on
        // it.
        if (wave == Wave::String) Pluck(std::max(frequency * layer.pitch.x, LOWEST_STRING));
    }

    float Next(float frequency) {
        if (wave == Wave::Noise) return random.Range(-1.0f, 1.0f);
        if (wave == Wave::String) return NextOfString();
        const float sample = Between(phase * CYCLE);
        phase += frequency / SAMPLE_RATE;
        // Keeps the phase from 0 up to 1, even if the frequency moves it by more than a whole
        // cycle.
        phase -= std::floor(phase);
        return sample;
    }

private:
    static constexpr int CYCLE = 1024;

    // Leaves out the harmonics that would alias.
    void DrawCycle(const std::vector<float>& harmonics, float frequency) {
        // The extra entry repeats the start of the cycle, so that Between has a right-hand
        // neighbour for the last place.
        table.assign(CYCLE + 1, 0);
        for (std::size_t h = 1; h <= harmonics.size() && h * frequency < SAMPLE_RATE / 2.0f; ++h) {
            for (int i = 0; i <= CYCLE; ++i) table[i] += harmonics[h - 1] * std::sin(2 * PI * h * i / CYCLE);
        }
    }

    // A delay line that starts as a string pulled aside near its end, and is smoothed each time round.
    void Pluck(float frequency) {
        period = SAMPLE_RATE / frequency;
        // The extra entries keep the first look back, a period and half a sample, inside the
        // table.
        table.resize(static_cast<std::size_t>(period) + 3);
        for (std::size_t i = 0; i < table.size(); ++i) {
            const float along = std::fmod(i / period, 1.0f);
            // Rises from -1 to 1 over the first 12% of the period and falls back over the rest,
            // with some noise on top.
            table[i] = 2 * std::min(along / 0.12f, (1 - along) / 0.88f) - 1 + random.Range(-0.25f, 0.25f);
        }
    }

    float NextOfString() {
        const double back = table.size() - static_cast<double>(period);
        // The mean of two places one sample apart, centred a period back: the pitch holds while
        // the high harmonics fade first. The table grows by one for each sample of the note.
        table.push_back((Between(back - 0.5) + Between(back + 0.5)) / 2);
        return table.back();
    }

    float Between(double place) const {
        const auto index = static_cast<std::size_t>(place);
        return table[index] + (table[index + 1] - table[index]) * static_cast<float>(place - index);
    }

    Wave wave;
    RandomGenerator random;
    Samples table;
    double phase = 0;
    float period = 0;
};

// A state-variable filter, which stays stable while its cutoff sweeps.
class Filter {
public:
    explicit Filter(float resonance) : damping(1 / resonance) {}

    // The tangent runs off to infinity at half the sample rate, so the cutoff stops at 0.45 of the
    // rate. Until this is called, `warp` is 0 and the filter passes nothing.
    void Tune(float cutoff) { warp = std::tan(PI * std::min(cutoff / SAMPLE_RATE, 0.45f)); }

    float Next(float input, bool bandOnly) {
        const float band = (first + warp * (input - second)) / (1 + warp * (warp + damping));
        const float low = second + warp * band;
        first = 2 * band - first;
        second = 2 * low - second;
        // The damping evens out the band's peak, which would otherwise grow with the resonance.
        return bandOnly ? band * damping : low;
    }

private:
    float damping;
    float warp = 0;
    float first = 0;
    float second = 0;
};

// Equal times give equal ratios, as the ear hears pitch: from 400 to 100, halfway is 200. Both
// ends must be above 0.
float Sweep(Vec2 range, float progress) { return range.x * std::pow(range.y / range.x, progress); }

float Ramp(float progress) {
    const float x = std::clamp(progress, 0.0f, 1.0f);
    return x * x * (3 - 2 * x);
}

// `wobble` is a rate in hertz and a depth.
float Wobble(Vec2 wobble, float time) { return wobble.y * std::sin(2 * PI * wobble.x * time); }

void AddLayer(Samples& note, const Layer& layer, float frequency, float held, std::uint64_t seed) {
    // Pitch, cutoff and loudness change slowly enough to be worked out once for this many samples.
    constexpr std::size_t BLOCK = 8;

    // With a decay, the length does not depend on how long the note is held. Otherwise attack
    // 0.01, held 0.2 and release 0.1 give 0.31 seconds, with the fade starting at 0.21.
    const float end = layer.attack + (layer.decay ? *layer.decay : held + layer.release);
    const std::size_t start = SampleCount(layer.at), count = SampleCount(end);
    // Only ever lengthens the note, as earlier layers may last longer than this one.
    note.resize(std::max(note.size(), start + count));

    const std::optional<Vec2>& cutoff = layer.bandpass ? layer.bandpass : layer.lowpass;
    Oscillator oscillator(layer, frequency, seed);
    Filter filter(layer.resonance);
    float hertz = 0, gain = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / SAMPLE_RATE;
        // True for the first sample as well, so the filter is tuned and the gain set before they
        // are used.
        if (i % BLOCK == 0) {
            // Pitch and cutoff glide together and then stay at their second value.
            const float progress = std::min(time / layer.glide, 1.0f);
            hertz = frequency * Sweep(layer.pitch, progress) * (1 + Wobble(layer.vibrato, time));
            if (cutoff) filter.Tune(Sweep(*cutoff, progress));
            gain = layer.gain * (1 + Wobble(layer.tremolo, time));
            if (layer.decay) gain *= std::exp(MINUS_60_DB * std::max(time - layer.attack, 0.0f) / *layer.decay);
        }
        float sample = oscillator.Next(hertz);
        if (cutoff) sample = filter.Next(sample, layer.bandpass.has_value());
        // The decay ends at 1/1000 rather than at zero, so its last quarter is faded out too.
        const float fadeOut = layer.decay ? *layer.decay / 4 : layer.release;
        note[start + i] += sample * gain * Ramp(time / layer.attack) * Ramp((end - time) / fadeOut);
    }
}

bool IsPositive(Vec2 range) { return range.x > 0 && range.y > 0; }

}  // namespace

void Layer::Declare(Fields& fields) {
    fields.Optional("wave", wave);
    fields.Optional("harmonics", harmonics);
    fields.Optional("gain", gain);
    fields.Optional("at", at);
    fields.Optional("pitch", pitch);
    fields.Optional("glide", glide);
    fields.Optional("vibrato", vibrato);
    fields.Optional("tremolo", tremolo);
    fields.Optional("attack", attack);
    fields.Optional("decay", decay);
    fields.Optional("release", release);
    fields.Optional("lowpass", lowpass);
    fields.Optional("bandpass", bandpass);
    fields.Optional("resonance", resonance);

    fields.Check(at >= 0, "at", "a time from 0");
    // Settings that were left out are given a 1 here, which passes the check.
    const std::pair<const char*, Vec2> positives[] = {{"pitch", pitch},
                                                      {"glide", Vec2(glide)},
                                                      {"attack", Vec2(attack)},
                                                      {"decay", Vec2(decay.value_or(1))},
                                                      {"release", Vec2(release)},
                                                      {"lowpass", lowpass.value_or(Vec2(1))},
                                                      {"bandpass", bandpass.value_or(Vec2(1))},
                                                      {"resonance", Vec2(resonance)}};
    for (const auto& [name, value] : positives) fields.Check(IsPositive(value), name, "a number above 0");
}

Samples PlayNote(const Instrument& instrument, float frequency, float seconds) {
    Samples note;
    std::uint64_t seed = 0;
    // Each layer has its own seed, so that two noise layers differ. The seeds start again with
    // every note, which makes equal notes sound the same.
    for (const Layer& layer : instrument) AddLayer(note, layer, frequency, seconds, ++seed);
    return note;
}
