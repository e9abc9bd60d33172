#pragma once
/// Which collision layers may pair: a symmetric 32 × 32 matrix, every pair allowed until told
/// otherwise. The physics world applies it before the broadphase, so two colliders whose layers
/// do not pair are never candidates: no exact test, no contact, no event, no solver push.
/// Ray casts keep their own layer masks and see every collider. A collider on a layer outside
/// 0..31 pairs with everything, as before there were rules.

#include <array>
#include <cstdint>

#include "platform/physics/LayerMask.h"

namespace fc {

class LayerMatrix {
public:
    LayerMatrix() { rows_.fill(kAllLayers); }

    /// Allows or forbids pairs between layers `a` and `b` (both ways); layers outside 0..31 are
    /// ignored.
    void Set(int a, int b, bool collide) {
        if (LayerBit(a) == 0 || LayerBit(b) == 0) return;
        Apply(a, LayerBit(b), collide);
        Apply(b, LayerBit(a), collide);
    }
    /// Layer `layer` pairs with exactly the layers of `mask` (the other rows follow, so the
    /// matrix stays symmetric).
    void SetRow(int layer, uint32_t mask) {
        if (LayerBit(layer) == 0) return;
        for (int other = 0; other < 32; ++other)
            Set(layer, other, (mask & LayerBit(other)) != 0);
    }
    /// The layers that `layer` pairs with; none for a layer outside 0..31.
    uint32_t Row(int layer) const { return LayerBit(layer) ? rows_[layer] : 0u; }
    /// True when colliders on the two layers may pair.
    bool Collide(int a, int b) const {
        return (FilterBits(a) & FilterMask(b)) != 0 && (FilterBits(b) & FilterMask(a)) != 0;
    }
    /// What a collider on `layer` shows and accepts in the broadphase filter: two colliders pair
    /// when each one's bits meet the other's mask.
    static uint32_t FilterBits(int layer) { return LayerBit(layer) ? LayerBit(layer) : kAllLayers; }
    uint32_t FilterMask(int layer) const { return LayerBit(layer) ? rows_[layer] : kAllLayers; }

    friend bool operator==(const LayerMatrix&, const LayerMatrix&) = default;

private:
    void Apply(int layer, uint32_t bit, bool on) {
        rows_[layer] = on ? rows_[layer] | bit : rows_[layer] & ~bit;
    }
    std::array<uint32_t, 32> rows_{};
};

}  // namespace fc
