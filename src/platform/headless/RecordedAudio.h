#pragma once
/// The headless sound: plays nothing and keeps what it was asked to play, so that tests and
/// the run report can tell which effects the game played.

#include <map>
#include <string>
#include <vector>

#include "platform/services/AudioService.h"

namespace fc {

class RecordedAudio : public AudioService {
public:
    void Play(const SoundRecipe& effect, float /*volume*/ = 1.0f) override {
        if (muted_) {
            ++silenced_[effect.name];
            return;
        }
        ++counts_[effect.name];
        if (keepOrder) played_.push_back(effect.name);
    }
    void SetMuted(bool muted) override { muted_ = muted; }
    bool muted() const override { return muted_; }

    /// Keep the names in the order played too (tests); counts are always kept.
    bool keepOrder = false;
    /// Effects played (muted ones are not), by name.
    const std::map<std::string, long>& counts() const { return counts_; }
    long count(const std::string& name) const {
        auto it = counts_.find(name);
        return it == counts_.end() ? 0 : it->second;
    }
    /// Effects asked for while muted, by name: the game still plays them, nobody hears them.
    const std::map<std::string, long>& silenced() const { return silenced_; }
    long silencedCount(const std::string& name) const {
        auto it = silenced_.find(name);
        return it == silenced_.end() ? 0 : it->second;
    }
    /// Names in the order played, while `keepOrder`.
    const std::vector<std::string>& played() const { return played_; }

private:
    std::map<std::string, long> counts_;
    std::map<std::string, long> silenced_;
    std::vector<std::string> played_;
    bool muted_ = false;
};

}  // namespace fc
