/*
 * Steps a 64-bit state and scrambles it into bits, from which both Range forms derive their
 * results.
 */
#include "core/random.h"

#include <random>

namespace Kyth {

Random::Random() {
    std::random_device device;
    state_ = (std::uint64_t{device()} << 32) | device();
}

// SplitMix64.
std::uint64_t Random::NextBits() {
    std::uint64_t bits = (state_ += 0x9E3779B97F4A7C15ull);
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9ull;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EBull;
    return bits ^ (bits >> 31);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    // Subtracted in 64 bits, as INT_MAX - INT_MIN overflows an int.
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Range(float min, float max) {
    // The top 24 bits times 2^-24 give a fraction from 0 to below 1 that a float holds exactly.
    return min + (max - min) * (static_cast<float>(NextBits() >> 40) * 0x1p-24f);
}

Random& RulesRandom() {
    thread_local Random generator;
    return generator;
}

Random& LooksRandom() {
    thread_local Random generator;
    return generator;
}

}  // namespace Kyth
