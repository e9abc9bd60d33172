#pragma once
/// A hanging cloth and the capsules it must not pass through. The list is plain data indexed by
/// whoever registers there; entries may be empty.

#include <vector>

#include "platform/scene/Component.h"

namespace fc {

class CapsuleCollider;

class Cloth : public Component {
public:
    /// Colliders the cloth keeps out; the owner of an entry keeps its index.
    std::vector<CapsuleCollider*> capsuleColliders;
    /// Switches the cloth's motion off without hiding it.
    bool enabled = true;
};

}  // namespace fc
