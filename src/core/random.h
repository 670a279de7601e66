#pragma once

#include <cstdint>

namespace Kyth {

// A small, fast generator whose sequence depends on its seed alone. Not for secrets.
class Random {
public:
    Random();  // seeded by the system
    explicit Random(std::uint64_t seed) : state_(seed) {}

    void Seed(std::uint64_t seed) { state_ = seed; }

    std::uint64_t NextBits();
    // From 0 to below `count`; 0 when `count` is not positive.
    int Below(int count) { return Range(0, count); }
    // From `min` to below `max`; `min` when the range is empty.
    int Range(int min, int max);
    float Range(float min, float max);

private:
    std::uint64_t state_;
};

// Separate generators, so that what is shown never changes what is dealt. Each thread has its own pair.
Random& RulesRandom();
Random& LooksRandom();

}  // namespace Kyth
