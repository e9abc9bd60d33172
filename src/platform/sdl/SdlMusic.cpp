/*
 * Synthesises a chord loop into 16-bit stereo samples and plays it on one SDL_mixer channel. The
 * constructor opens the audio device and wraps the samples in a chunk; if chunk_ is still null
 * afterwards, Update leaves the mixer alone. Otherwise Update scans the scene for music sources
 * and starts, pauses or resumes the channel, whose number is kept in channel_ from the first
 * successful start.
 */
#include "platform/sdl/SdlMusic.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"
#include "platform/render/MusicSource.h"
#include "platform/sdl/SceneWalk.h"
#include "platform/services/Log.h"

namespace fc {
namespace {

constexpr float kBeat = 0.5f;  // 120 beats a minute
constexpr int kBeatsPerChord = 4;

float Midi(int note) {
    // Equal temperament around A4: note 69 gives 440 Hz, 57 gives 220 Hz and 60 about 261.6 Hz.
    return 440.0f * std::pow(2.0f, (note - 69) / 12.0f);
}

// Adds one note: a sine with a touch of its octave, plucked (fast attack, soft decay).
void Note(std::vector<float>& mix, float start, float length, float freq, float gain) {
    const int from = static_cast<int>(start * SdlMusic::kRate);
    const int count = static_cast<int>(length * SdlMusic::kRate);
    for (int i = 0; i < count && from + i < static_cast<int>(mix.size() / 2); ++i) {
        const float t = static_cast<float>(i) / SdlMusic::kRate;
        // Rises over the first 10 ms, decays towards e^-3 (about 5%) and fades over the last 20
        // ms, so a full-length note ends at zero.
        const float env = std::min(1.0f, t / 0.01f) * std::exp(-3.0f * t / length) *
                          std::min(1.0f, (length - t) / 0.02f);
        const float s = std::sin(2 * kPi * freq * t) + 0.3f * std::sin(4 * kPi * freq * t);
        mix[2 * (from + i)] += s * env * gain;
        mix[2 * (from + i) + 1] += s * env * gain;
    }
}

}  // namespace

std::vector<int16_t> SdlMusic::Synthesise() {
    // C, A minor, F, G: bass on every beat, the chord's notes climbing in eighths above it.
    static const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    // Four chords of four half-second beats: 8 seconds, or 352,800 frames of two samples.
    const float loop = 4 * kBeatsPerChord * kBeat;
    std::vector<float> mix(static_cast<size_t>(loop * kRate) * 2, 0.0f);
    for (int c = 0; c < 4; ++c)
        for (int b = 0; b < kBeatsPerChord; ++b) {
            const float at = (c * kBeatsPerChord + b) * kBeat;
            Note(mix, at, kBeat * 0.95f, Midi(chords[c][0] - 24), 0.30f);
            // Two eighths a beat step through the three chord notes: indices 0, 1, 2, 0, 1, 2, 0,
            // 1 over the four beats.
            for (int e = 0; e < 2; ++e)
                Note(mix, at + e * kBeat / 2, kBeat * 0.9f, Midi(chords[c][(b * 2 + e) % 3] + 12),
                     0.12f);
        }
    std::vector<int16_t> out(mix.size());
    for (size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<int16_t>(std::clamp(mix[i] * 0.5f, -1.0f, 1.0f) * 32000.0f);
    return out;
}

SdlMusic::SdlMusic(Log* log) : log_(log) {
    std::string why;
    if (!Open(why) && log_) log_->Warning("no music: " + why);
}

bool SdlMusic::Open(std::string& why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        why = SDL_GetError();
        return false;
    }
    // Set before the mixer opens, so the destructor balances the SDL start even when a later step
    // fails.
    audioStarted_ = true;
    // No format changes allowed: the loop is written in exactly this format.
    if (Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 2048, nullptr, 0) != 0) {
        why = Mix_GetError();
        return false;
    }
    samples_ = Synthesise();
    // The chunk points into samples_ instead of copying them, so the vector must not change while
    // the chunk lives.
    chunk_ = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(samples_.data()),
                               static_cast<Uint32>(samples_.size() * sizeof(int16_t)));
    if (chunk_) return true;
    why = Mix_GetError();
    Mix_CloseAudio();
    return false;
}

SdlMusic::~SdlMusic() {
    if (chunk_) {
        Mix_HaltChannel(-1);
        Mix_FreeChunk(chunk_);
        Mix_CloseAudio();
    }
    if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMusic::Update(Scene& scene, bool appPaused) {
    float volume = -1.0f;  // below zero: nothing wants music
    if (!appPaused)
        ForEachActive<MusicSource>(scene, [&](MusicSource& m) {
            // The loudest unmuted source wins; one at volume 0 still keeps the loop running,
            // silently.
            if (!m.mute) volume = std::max(volume, std::clamp(m.volume, 0.0f, 1.0f));
            return true;
        });
    if (!chunk_) return;
    if (volume < 0.0f) {
        if (playing_) Mix_Pause(channel_);
        playing_ = false;
        return;
    }
    if (channel_ < 0) {
        channel_ = Mix_PlayChannel(-1, chunk_, -1);
    } else if (!playing_) {
        Mix_Resume(channel_);
    }
    // No channel was free; the next Update tries again.
    if (channel_ < 0) return;
    Mix_Volume(channel_, static_cast<int>(volume * MIX_MAX_VOLUME));
    playing_ = true;
}

}  // namespace fc
