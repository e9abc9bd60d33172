/*
 * Spread sorts the items by key, lays them out as a touching row of offsets, and squeezes that row
 * if it exceeds the range. It then walks the sorted items, merging neighbouring groups whose bases
 * are out of order, and writes each place back at its item's input index. Order and Settle serve
 * it through the reused lists.
 */
#include "ui/EdgeSpread.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace fc {

namespace {

using Group = EdgeSpreader::Group;

// Limits the base so that the group's first place is not below lo and its last not above hi. If no
// base meets both, the midpoint is used, because clamp needs ordered bounds.
void Settle(Group& g, const std::vector<float>& offset, float lo, float hi) {
    const float mean = static_cast<float>(g.sum / g.count);
    const float low = lo - offset[g.first];
    const float high = hi - offset[g.last];
    g.base = high < low ? (low + high) * 0.5f : std::clamp(mean, low, high);
}

}  // namespace

std::vector<float> SpreadAlongEdge(const std::vector<EdgeItem>& items, float lo, float hi) {
    EdgeSpreader spreader;
    return spreader.Spread(items, lo, hi);
}

// A stable order by key is one order only, however it is found: without a NaN key (which
// leaves `<` no ordering) a plain insertion sort gives it without the merge sort's buffer.
void EdgeSpreader::Order(const std::vector<EdgeItem>& items) {
    std::vector<size_t>& order = order_;
    order.resize(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const bool ordered = std::none_of(items.begin(), items.end(),
                                      [](const EdgeItem& e) { return std::isnan(e.key); });
    if (!ordered) {
        std::stable_sort(order.begin(), order.end(),
                         [&](size_t a, size_t b) { return items[a].key < items[b].key; });
        return;
    }
    for (size_t k = 1; k < order.size(); ++k) {
        const size_t item = order[k];
        size_t j = k;
        // The strict comparison stops at an equal key, which keeps ties in input order.
        for (; j > 0 && items[item].key < items[order[j - 1]].key; --j)
            order[j] = order[j - 1];
        order[j] = item;
    }
}

const std::vector<float>& EdgeSpreader::Spread(const std::vector<EdgeItem>& items, float lo,
                                               float hi) {
    const size_t n = items.size();
    Order(items);
    const std::vector<size_t>& order = order_;
    std::vector<float>& offset = offset_;
    offset.assign(n, 0.0f);
    for (size_t k = 1; k < n; ++k)
        offset[k] = offset[k - 1] + 0.5f * (items[order[k - 1]].size + items[order[k]].size);
    const float length = n ? offset[n - 1] : 0.0f;
    if (length > hi - lo && length > 0.0f) {
        // A reversed range counts as zero length, which collapses all offsets to 0.
        const float squeeze = std::max(hi - lo, 0.0f) / length;
        for (float& o : offset)
            o *= squeeze;
    }

    std::vector<Group>& groups = groups_;
    groups.clear();
    for (size_t k = 0; k < n; ++k) {
        // Subtracting the offset turns the spacing rule into "bases must not decrease". Two items
        // of size 20 wanting 50 and 55 have offsets 0 and 20, so bases 50 and 35; merged, the base
        // is 42.5 and the places are 42.5 and 62.5.
        Group g{k, k, items[order[k]].want - offset[k], 1, 0.0f};
        Settle(g, offset, lo, hi);
        groups.push_back(g);
        // Two groups overlap exactly when the earlier one sits past the later one's base.
        while (groups.size() > 1 && groups[groups.size() - 2].base > groups.back().base) {
            // A merge can move the base below that of the group before it, so the test repeats
            // backwards along the row.
            Group top = groups.back();
            groups.pop_back();
            Group& into = groups.back();
            into.last = top.last;
            into.sum += top.sum;
            into.count += top.count;
            Settle(into, offset, lo, hi);
        }
    }

    std::vector<float>& out = out_;
    out.assign(n, 0.0f);
    for (const Group& g : groups)
        for (size_t k = g.first; k <= g.last; ++k)
            out[order[k]] = g.base + offset[k];
    return out;
}

}  // namespace fc
