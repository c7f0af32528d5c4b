/*
 * Produces random numbers from a 64-bit state, and keeps two separate streams per run, one for the
 * game and one for cosmetics.
 */
#include "engine/core/random.h"

#include <algorithm>

#include "engine/core/run_state.h"

std::uint64_t RandomGenerator::Bits() {
    std::uint64_t z = state += 0x9E3779B97F4A7C15;
    z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
    z = (z ^ z >> 27) * 0x94D049BB133111EB;
    return z ^ z >> 31;
}

// The top 24 bits divided by their largest value, so both 0 and 1 can come out.
float RandomGenerator::Value() { return static_cast<float>(Bits() >> 40) / 0xFFFFFF; }

// Rounding could carry the sum past the larger end, so it is capped there.
float RandomGenerator::Range(float min, float max) { return std::min(min + (max - min) * Value(), std::max(min, max)); }

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // Widened first, because max - min can overflow int, as from -2000000000 to 2000000000.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Bits() % span));
}

namespace Random {
namespace {

struct Streams {
    RandomGenerator game;
    RandomGenerator cosmetic;
};

}  // namespace

void Seed(std::uint64_t seed) {
    RandomGenerator seeds(seed);
    RunState<Streams>() = {RandomGenerator(seeds.Bits()), RandomGenerator(seeds.Bits())};
}

RandomGenerator& Generator() { return RunState<Streams>().game; }
RandomGenerator& Cosmetic() { return RunState<Streams>().cosmetic; }

}  // namespace Random
