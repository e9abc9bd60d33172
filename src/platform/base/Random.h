#pragma once
/// The scene's one seedable generator (xoshiro128**), identical on every platform and standard library.

#include <cstdint>

namespace fc {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    /// Restarts the sequence from a seed.
    void Seed(uint64_t seed);
    /// Integer in [lo, hi); lo when hi <= lo.
    int Range(int lo, int hi);
    /// Float in [lo, hi]; lo when hi <= lo.
    float Range(float lo, float hi);
    /// Float in [0, 1).
    float Value();
    /// Raw 32-bit output.
    uint32_t Next();

private:
    uint32_t s_[4]{};
};

}  // namespace fc
