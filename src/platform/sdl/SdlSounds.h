#pragma once
/// Sound effects through SDL2_mixer on whichever channel is free. Effects are synthesised once
/// and kept. It opens no device of its own: while the audio device is closed (no music loop, a
/// capture run) effects stay silent.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/AudioService.h"

struct Mix_Chunk;

namespace fc {

class SdlSounds : public AudioService {
public:
    SdlSounds() = default;
    ~SdlSounds() override;
    SdlSounds(const SdlSounds&) = delete;
    SdlSounds& operator=(const SdlSounds&) = delete;

    void Play(const SoundRecipe& effect, float volume = 1.0f) override;
    void SetMuted(bool muted) override;
    bool muted() const override { return muted_; }

private:
    struct Sound {
        std::vector<short> samples;  // the chunk points into these
        Mix_Chunk* chunk = nullptr;
    };
    Sound* Load(const SoundRecipe& effect, int rate);
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    bool muted_ = false;
};

}  // namespace fc
