#pragma once
/// The local placement of an object and of each of its ancestors, as last read. World values
/// (position, rotation, lossy scale) are worked out from exactly these, so while they stand bit
/// for bit, whatever was derived from the world placement still holds.

#include <vector>

#include "platform/base/Math.h"

namespace fc {

class GameObject;

class ChainPose {
public:
    /// `obj` and its ancestors are placed bit for bit as when `Take` last read them.
    bool Same(const GameObject* obj) const;
    /// Reads the placement of `obj` and its ancestors.
    void Take(const GameObject* obj);

private:
    struct Link {
        const GameObject* object = nullptr;
        Vec3 position{0.0f};
        Quat rotation = QuatIdentity();
        Vec3 scale{1.0f};
    };
    std::vector<Link> links_;
};

}  // namespace fc
