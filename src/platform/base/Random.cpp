/*
 * Produces all numbers from one 128-bit state that Seed fills and Next advances. The integer
 * range, the float range and Value each draw through Next, so adding, removing or reordering any
 * call shifts every later result for the same seed.
 */
#include "platform/base/Random.h"

namespace fc {

static uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

static uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }

void Random::Seed(uint64_t seed) {
    uint64_t x = seed;
    // The mixing is one-to-one and x differs between the calls, so a and b differ and the state
    // cannot be all zero, where Next would return 0 forever.
    const uint64_t a = SplitMix(x), b = SplitMix(x);
    s_[0] = static_cast<uint32_t>(a);
    s_[1] = static_cast<uint32_t>(a >> 32);
    s_[2] = static_cast<uint32_t>(b);
    s_[3] = static_cast<uint32_t>(b >> 32);
}

uint32_t Random::Next() {
    const uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    const uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int lo, int hi) {
    if (hi <= lo) return lo;
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(hi) - lo);
    // Rejection keeps the draw uniform for spans that do not divide 2^32.
    const uint32_t limit = UINT32_MAX - (UINT32_MAX % span);
    // For a span of 10 the limit is 4294967290, so the top six raw values are redrawn.
    uint32_t r;
    do {
        r = Next();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(lo) + r % span);
}

float Random::Value() { return static_cast<float>(Next() >> 8) * (1.0f / 16777216.0f); }

float Random::Range(float lo, float hi) {
    if (hi <= lo) return lo;
    // Dividing by 2^24 - 1, not 2^24 as in Value, lets t reach 1.
    const float t = static_cast<float>(Next() >> 8) * (1.0f / 16777215.0f);
    return lo + (hi - lo) * t;
}

}  // namespace fc
