#pragma once
/// Short sound effects. The game describes each effect as a recipe of tones, made into samples
/// by the backend (synthesised in code, like the music: no sound files).

#include <string>
#include <vector>

namespace fc {

/// One tone of an effect: a sweep from `startHz` to `endHz`, or noise, with a plucked envelope.
struct SoundTone {
    enum class Wave { Sine, Square, Triangle, Noise };
    /// Start within the effect, and length, in seconds.
    float at = 0.0f;
    float seconds = 0.1f;
    float startHz = 440.0f;
    float endHz = 440.0f;
    /// Loudness 0..1.
    float gain = 0.5f;
    Wave wave = Wave::Sine;
};

/// An effect: its name (for caches and records) and its tones.
struct SoundRecipe {
    std::string name;
    std::vector<SoundTone> tones;
};

class AudioService {
public:
    virtual ~AudioService() = default;
    /// Plays the effect once at `volume` (0..1) over whatever else plays.
    virtual void Play(const SoundRecipe& effect, float volume = 1.0f) = 0;
    /// Silences (or brings back) every effect, cutting those still sounding; the music is
    /// muted through its own source.
    virtual void SetMuted(bool muted) = 0;
    virtual bool muted() const = 0;
};

/// Interleaved stereo 16-bit samples of `effect` at `rate` samples a second. The same recipe
/// always gives the same samples (its noise is seeded by the recipe).
std::vector<short> SynthesiseSound(const SoundRecipe& effect, int rate);

}  // namespace fc
