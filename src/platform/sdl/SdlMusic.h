#pragma once
/// Background music through SDL2_mixer: a short loop synthesised in code, playing while the
/// scene holds an active, unmuted MusicSource and the app is in the foreground.

#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace fc {

class Scene;
class Log;

class SdlMusic {
public:
    /// Opens the audio device; without one (or with SDL_AUDIODRIVER=dummy) it still runs, and
    /// with none at all it stays silent after logging why.
    explicit SdlMusic(Log* log);
    ~SdlMusic();
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    /// Once a frame: starts, resumes or pauses the loop to match the scene.
    void Update(Scene& scene, bool appPaused);
    /// The audio device is open.
    bool available() const { return chunk_ != nullptr; }
    /// The loop is audible now.
    bool playing() const { return playing_; }

    static constexpr int kRate = 44100;
    /// Interleaved stereo samples of the loop.
    static std::vector<int16_t> Synthesise();

private:
    Log* log_;
    std::vector<int16_t> samples_;
    bool Open(std::string& why);
    Mix_Chunk* chunk_ = nullptr;
    int channel_ = -1;
    bool playing_ = false;
    bool audioStarted_ = false;
};

}  // namespace fc
