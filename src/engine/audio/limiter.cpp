#include "engine/audio/limiter.h"

#include <algorithm>
#include <cmath>

namespace {

// Per frame at 44.1 kHz: the gain recovers in about a quarter of a second, and muting takes 20 ms.
constexpr float RECOVERY = 1.0f / 11000;
constexpr float FADE_STEP = 1.0f / 880;

}  // namespace

void Limiter::Process(std::span<float> samples, bool muted) {
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float peak = std::max(std::abs(samples[i]), std::abs(samples[i + 1]));
        gain += (1 - gain) * RECOVERY;
        if (peak * gain > CEILING) gain = CEILING / peak;
        fade = std::clamp(fade + (muted ? -FADE_STEP : FADE_STEP), 0.0f, 1.0f);
        samples[i] *= gain * fade;
        samples[i + 1] *= gain * fade;
    }
}
