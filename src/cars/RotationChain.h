#pragma once
/// The local rotations of an object and of each of its ancestors, as last read. An object's
/// world rotation is worked out from exactly these (positions and scales play no part), so
/// while they stand bit for bit, anything derived from its world rotation still holds.

#include <cstring>
#include <vector>

#include "platform/base/Math.h"

namespace fc {

class GameObject;

class RotationChain {
public:
    /// `obj` and its ancestors are turned bit for bit as when `Take` last read them.
    bool Same(const GameObject* obj) const;
    /// Reads the local rotations of `obj` and its ancestors.
    void Take(const GameObject* obj);
    /// Forgets what was read: `Same` is false until the next `Take`.
    void Forget() { links_.clear(); }

private:
    struct Link {
        const GameObject* object = nullptr;
        Quat rotation = QuatIdentity();
    };
    std::vector<Link> links_;
};

/// `a` and `b` hold the same bits (a zero's sign and a NaN count).
template <typename T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace fc
