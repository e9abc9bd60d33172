/*
 * Renders a sound recipe into interleaved stereo 16-bit samples. SynthesiseSound sizes a mono
 * float buffer to the latest tone end, AddTone sums each tone into it, and the result is clamped,
 * scaled and copied to both channels. The noise seed is hashed from the recipe's name, so the same
 * recipe at the same rate gets the same noise.
 */
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/base/Math.h"
#include "platform/services/AudioService.h"

namespace fc {
namespace {

constexpr float kAttack = 0.004f;
constexpr float kRelease = 0.012f;

float Wave(SoundTone::Wave w, float phase, uint32_t& noise) {
    switch (w) {
        case SoundTone::Wave::Sine:
            return std::sin(kTwoPi * phase);
        case SoundTone::Wave::Square:
            return phase - std::floor(phase) < 0.5f ? 0.6f : -0.6f;
        case SoundTone::Wave::Triangle: {
            const float f = phase - std::floor(phase);
            // Peaks at the start of a cycle: f = 0 gives 1, 0.25 gives 0 and 0.5 gives -1.
            return 4.0f * std::abs(f - 0.5f) - 1.0f;
        }
        case SoundTone::Wave::Noise:
            noise = noise * 1664525u + 1013904223u;
            // The top 24 bits fit a float exactly, so the result lies in -1 up to just below 1.
            return static_cast<float>(noise >> 8) / static_cast<float>(1u << 23) - 1.0f;
    }
    return 0.0f;
}

void AddTone(const SoundTone& t, int rate, uint32_t seed, std::vector<float>& mix) {
    const auto from = static_cast<size_t>(std::max(0.0f, t.at) * static_cast<float>(rate));
    const auto count = static_cast<size_t>(std::max(0.0f, t.seconds) * static_cast<float>(rate));
    float phase = 0.0f;
    uint32_t noise = seed;
    for (size_t i = 0; i < count && from + i < mix.size(); ++i) {
        const float s = static_cast<float>(i) / static_cast<float>(rate);
        const float k = t.seconds > 0.0f ? s / t.seconds : 1.0f;
        // Quick attack, a decay over the tone and a short release: no clicks at either end.
        const float env = std::min(1.0f, s / kAttack) * std::exp(-2.5f * k) *
                          std::clamp((t.seconds - s) / kRelease, 0.0f, 1.0f);
        const float hz = t.startHz + (t.endHz - t.startHz) * k;
        // Phase counts cycles and is summed per sample so that a glide ends on endHz. Multiplying
        // hz by elapsed time instead would make a 200 to 400 Hz glide end at 600.
        phase += hz / static_cast<float>(rate);
        mix[from + i] += Wave(t.wave, phase, noise) * env * t.gain;
    }
}

}  // namespace

std::vector<short> SynthesiseSound(const SoundRecipe& effect, int rate) {
    float length = 0.0f;
    for (const SoundTone& t : effect.tones)
        length = std::max(length, t.at + t.seconds);
    std::vector<float> mono(static_cast<size_t>(length * static_cast<float>(std::max(rate, 1))),
                            0.0f);
    uint32_t seed = 2166136261u;
    for (char c : effect.name)
        seed = (seed ^ static_cast<uint8_t>(c)) * 16777619u;
    // Stepping the seed gives noise tones in one recipe different sequences.
    for (const SoundTone& t : effect.tones)
        AddTone(t, rate, seed++, mono);
    std::vector<short> out(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        // Overlapping tones can sum past 1, and the clamp keeps the conversion within the range of
        // short.
        const auto v = static_cast<short>(std::clamp(mono[i], -1.0f, 1.0f) * 30000.0f);
        out[2 * i] = v;
        out[2 * i + 1] = v;
    }
    return out;
}

}  // namespace fc
