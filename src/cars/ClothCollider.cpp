/*
 * Files a capsule pointer in a cloth's list by position.
 */
#include "cars/ClothCollider.h"

#include <cstddef>

#include "platform/render/Cloth.h"

namespace fc {

void RegisterCapsule(Cloth& cloth, int index, CapsuleCollider* capsule) {
    if (index < 0) return;
    const auto at = static_cast<size_t>(index);
    // Index 2 on an empty list grows it to three entries, the first two null.
    if (cloth.capsuleColliders.size() <= at) cloth.capsuleColliders.resize(at + 1, nullptr);
    cloth.capsuleColliders[at] = capsule;
}

}  // namespace fc
