#pragma once

#include <cstdint>
#include <iterator>
#include <stdexcept>

// A seeded generator that gives the same numbers with every compiler and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    // In [0, 1].
    float Value();
    // In [min, max].
    float Range(float min, float max);
    // In [min, max); min when that is empty.
    int Range(int min, int max);

    template <class List>
    const auto& Pick(const List& list) {
        if (std::empty(list)) throw std::out_of_range("picked from an empty list");
        return list[Range(0, static_cast<int>(std::size(list)))];
    }

private:
    std::uint64_t state;
};

// The game's own stream of random numbers.
namespace Random {

void Seed(std::uint64_t seed);
RandomGenerator& Generator();
// A second stream, for what is only seen: retouching an effect must not change how a battle goes.
RandomGenerator& Cosmetic();

inline float Value() { return Generator().Value(); }
inline float Range(float min, float max) { return Generator().Range(min, max); }
inline int Range(int min, int max) { return Generator().Range(min, max); }
// One roll, which succeeds `percent` times in a hundred.
inline bool Chance(float percent) { return Value() < percent / 100; }

template <class List>
const auto& Pick(const List& list) {
    return Generator().Pick(list);
}

}  // namespace Random
