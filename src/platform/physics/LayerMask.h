#pragma once
/// Layers 0..31 and the bit sets (masks) that ray casts filter with.

#include <cstdint>

namespace fc {

/// Every layer.
inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

/// The mask bit of one layer; layers outside 0..31 have no bit and match no mask.
constexpr uint32_t LayerBit(int layer) {
    return layer >= 0 && layer < 32 ? (1u << static_cast<uint32_t>(layer)) : 0u;
}

}  // namespace fc
