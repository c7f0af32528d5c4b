#pragma once

#include <cmath>
#include <optional>
#include <vector>

#include "engine/assets/fields.h"

constexpr int SAMPLE_RATE = 44100;

using Samples = std::vector<float>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SAMPLE_RATE)); }

enum class Wave { Tone, Noise, String };

// One oscillator with its envelope and filter. docs/sound.md describes the fields.
struct Layer {
    void Declare(Fields& fields);

    Wave wave = Wave::Tone;
    std::vector<float> harmonics{1};
    float gain = 1;
    float at = 0;
    Vec2 pitch{1};
    float glide = 0.1f;
    Vec2 vibrato{0};
    Vec2 tremolo{0};
    float attack = 0.002f;
    std::optional<float> decay;
    float release = 0.06f;
    std::optional<Vec2> lowpass;
    std::optional<Vec2> bandpass;
    float resonance = 0.8f;
};

using Instrument = std::vector<Layer>;

// One note, held for `seconds`, with all that rings on after it.
Samples PlayNote(const Instrument& instrument, float frequency, float seconds);
