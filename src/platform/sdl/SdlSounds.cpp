#include "platform/sdl/SdlSounds.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace fc {

SdlSounds::~SdlSounds() {
    // The chunks do not own their samples; freeing one halts it when the device is still open.
    for (auto& [name, sound] : sounds_)
        if (sound->chunk) Mix_FreeChunk(sound->chunk);
}

SdlSounds::Sound* SdlSounds::Load(const SoundRecipe& effect, int rate) {
    auto it = sounds_.find(effect.name);
    if (it != sounds_.end()) return it->second.get();
    auto sound = std::make_unique<Sound>();
    sound->samples = SynthesiseSound(effect, rate);
    if (!sound->samples.empty())
        sound->chunk =
            Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(sound->samples.data()),
                              static_cast<Uint32>(sound->samples.size() * sizeof(short)));
    return sounds_.emplace(effect.name, std::move(sound)).first->second.get();
}

void SdlSounds::SetMuted(bool muted) {
    muted_ = muted;
    if (!muted || Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) return;
    // Only the channels playing an effect: the music loop shares the mixer.
    const int channels = Mix_AllocateChannels(-1);
    for (int c = 0; c < channels; ++c) {
        if (!Mix_Playing(c)) continue;
        const Mix_Chunk* chunk = Mix_GetChunk(c);
        for (const auto& [name, sound] : sounds_)
            if (sound->chunk && sound->chunk == chunk) Mix_HaltChannel(c);
    }
}

void SdlSounds::Play(const SoundRecipe& effect, float volume) {
    if (muted_) return;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The samples are made in the device's own format: 16-bit stereo at its rate.
    if (Mix_QuerySpec(&rate, &format, &channels) == 0 || format != AUDIO_S16SYS || channels != 2)
        return;
    Sound* sound = Load(effect, rate);
    if (!sound->chunk) return;
    const int channel = Mix_PlayChannel(-1, sound->chunk, 0);
    if (channel >= 0)
        Mix_Volume(channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace fc
