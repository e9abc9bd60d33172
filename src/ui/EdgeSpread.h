#pragma once
/// Spreads markers that share one screen edge so that none covers another: a pure function of
/// where each wants to be, so the same view always gives the same places (no jitter, no state).

#include <vector>

namespace fc {

/// One marker on an edge, measured along that edge in pixels.
struct EdgeItem {
    /// Where it would sit alone (already kept within the edge's range).
    float want = 0.0f;
    /// Its order along the edge: the unclamped projection of its target, so that markers
    /// pushed into one corner still line up as their targets do. Ties keep the input order.
    float key = 0.0f;
    /// Its length along the edge.
    float size = 0.0f;
};

/// Places the items within [lo, hi] in the order of their keys, each pair of neighbours at
/// least their half sizes apart, as near to where they want to be as that allows (a group
/// pushed together centres on the mean of its wishes). A lone item keeps its `want`. When the
/// row is longer than the range, the gaps shrink alike so that it still fits. Returns the
/// places in the order of `items`.
std::vector<float> SpreadAlongEdge(const std::vector<EdgeItem>& items, float lo, float hi);

}  // namespace fc
