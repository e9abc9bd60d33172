#pragma once
/// Background music: the backend plays its loop while any active, unmuted source exists.

#include "platform/scene/Component.h"

namespace fc {

class MusicSource : public Component {
public:
    /// Silences this source without deactivating its object.
    bool mute = false;
    /// 0..1.
    float volume = 0.6f;
};

}  // namespace fc
