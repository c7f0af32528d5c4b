#pragma once

#include <span>

// Turns the mix down at once when it would clip, and slowly back up.
class Limiter {
public:
    static constexpr float CEILING = 0.95f;

    // Takes interleaved stereo. Muting fades out, so that it does not click.
    void Process(std::span<float> samples, bool muted);

private:
    float gain = 1;
    float fade = 1;
};
