#pragma once
/// Spreads markers that share one screen edge so that none covers another: a pure function of
/// where each wants to be, so the same view always gives the same places (no jitter, no state).

#include <cstddef>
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

/// `SpreadAlongEdge` with its working lists kept from call to call, for a caller that spreads
/// every frame: the places are the same, without an allocation a call.
class EdgeSpreader {
public:
    /// As `SpreadAlongEdge`; the answer stands until the next call.
    const std::vector<float>& Spread(const std::vector<EdgeItem>& items, float lo, float hi);

    /// Items that touch: each sits at `base` plus its offset in the whole row, so the gaps
    /// inside a group hold by themselves.
    struct Group {
        std::size_t first = 0;  // in the sorted order
        std::size_t last = 0;
        double sum = 0.0;  // of want - offset
        int count = 0;
        float base = 0.0f;
    };

private:
    void Order(const std::vector<EdgeItem>& items);
    std::vector<std::size_t> order_;
    std::vector<float> offset_;
    std::vector<Group> groups_;
    std::vector<float> out_;
};

}  // namespace fc
