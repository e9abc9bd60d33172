#pragma once
/// Whether an object's world placement still stands bit for bit as when it was last taken, so
/// that whatever was derived from it still holds.

#include <cstdint>

namespace fc {

class GameObject;

class ChainPose {
public:
    /// `obj` is placed in the world as when `Take` last read it (nothing up its chain moved).
    bool Same(const GameObject* obj) const;
    /// Reads the placement of `obj`.
    void Take(const GameObject* obj);

private:
    const GameObject* object_ = nullptr;
    uint64_t version_ = 0;
};

}  // namespace fc
