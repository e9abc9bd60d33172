/*
 * Turns each step's touching pairs into enter, stay and exit events by merging them, in key order,
 * with the contacts held from the step before. Update first calls Order, which refreshes the
 * lastKeys_ that ContinueAll and the merge both read. ContinueAll handles a step without changes;
 * otherwise the merge runs and leaves the new held list in current_. Between steps, RemoveCollider
 * queues exits for the next Update, unless TakeExitsNaming removes them earlier.
 */
#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace fc {

namespace {

ContactEvent Event(ContactEventType type, uint32_t receiver, uint32_t other, const Vec3& point,
                   const Vec3& normal) {
    return ContactEvent{type, receiver, other, point, normal};
}

uint64_t Key(uint32_t a, uint32_t b) {
    // The widening must come before the shift, as shifting a 32-bit value by 32 is undefined. Pair
    // (1, 2) gives 4294967298.
    return uint64_t{a} << 32 | b;
}

uint64_t Key(const TouchingPair& p) {
    return Key(p.a, p.b);
}

}  // namespace

void ContactTracker::Begin(const TouchingPair& p, std::vector<ContactEvent>& events) {
    const auto type = p.kind == ContactKind::Trigger ? ContactEventType::TriggerEnter
                                                     : ContactEventType::CollisionEnter;
    events.push_back(Event(type, p.a, p.b, p.point, p.normal));
    events.push_back(Event(type, p.b, p.a, p.point, -p.normal));
}

void ContactTracker::Continue(const TouchingPair& p, std::vector<ContactEvent>& events) {
    // Solid contacts only report their start.
    if (p.kind != ContactKind::Trigger) return;
    events.push_back(Event(ContactEventType::TriggerStay, p.a, p.b, p.point, p.normal));
    events.push_back(Event(ContactEventType::TriggerStay, p.b, p.a, p.point, -p.normal));
}

void ContactTracker::End(const Contact& c, std::vector<ContactEvent>& events) {
    if (c.kind != ContactKind::Trigger) return;
    events.push_back(Event(ContactEventType::TriggerExit, c.a(), c.b(), Vec3(0.0f), Vec3(0.0f)));
    events.push_back(Event(ContactEventType::TriggerExit, c.b(), c.a(), Vec3(0.0f), Vec3(0.0f)));
}

void ContactTracker::SortKeys() {
    // By key, then by place in the list: the order a stable sort by key gives, without its
    // temporary buffer (each place is there once, so any sort gives this one order).
    std::sort(sortKeys_.begin(), sortKeys_.end(), [](const SortKey& x, const SortKey& y) {
        return x.key < y.key || (x.key == y.key && x.index < y.index);
    });
}

const std::vector<uint32_t>& ContactTracker::Order(const std::vector<TouchingPair>& touching) {
    const size_t n = touching.size();
    size_t same = 0;
    const size_t known = std::min(n, lastKeys_.size());
    while (same < known && lastKeys_[same] == Key(touching[same]))
        ++same;
    // Only keys are compared, so a pair that changed kind still gets the kept order; the callers
    // compare kinds themselves.
    if (same == n && n == lastKeys_.size()) return order_;
    lastKeys_.resize(n);
    for (size_t i = same; i < n; ++i)
        lastKeys_[i] = Key(touching[i]);
    sortKeys_.clear();
    for (size_t i = 0; i < n; ++i)
        sortKeys_.push_back({lastKeys_[i], static_cast<uint32_t>(i)});
    SortKeys();
    // A pair reported twice keeps its first report.
    order_.clear();
    // Equal keys are now neighbours, earliest report first. Keys given as 7, 3, 7 sort to places
    // 1, 0, 2, and the order becomes 1, 0.
    for (size_t i = 0; i < n; ++i)
        if (i == 0 || sortKeys_[i].key != sortKeys_[i - 1].key)
            order_.push_back(sortKeys_[i].index);
    return order_;
}

void ContactTracker::Update(const std::vector<TouchingPair>& touching,
                            std::vector<ContactEvent>& events) {
    const std::vector<uint32_t>& order = Order(touching);
    // Queued exits go first, so that a collider which left and touches again is seen to exit
    // before it enters.
    events.insert(events.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();

    if (ContinueAll(touching, order, events)) return;
    // While every pair so far is held as it was, the next contacts are a prefix of the current
    // ones; they are copied out only once they differ.
    const Contact* const current = current_.data();
    const size_t held = current_.size();
    bool differs = false;
    // Until the first difference i equals k, so the first `made` held contacts are exactly the
    // pairs handled so far. With 3, 5, 9 held and 3, 7, 9 touching, key 7 copies 3, ends 5 and
    // begins 7; 9 then continues, leaving 3, 7, 9 in next_.
    auto differ = [&](size_t made) {
        if (differs) return;
        differs = true;
        next_.assign(current, current + made);
    };
    size_t i = 0;
    for (size_t k = 0; k < order.size(); ++k) {
        const uint32_t index = order[k];
        const uint64_t key = lastKeys_[index];
        const TouchingPair& p = touching[index];
        for (; i < held && current[i].key < key; ++i) {
            differ(k);
            End(current[i], events);
        }
        const bool known = i < held && current[i].key == key;
        if (known && current[i].kind == p.kind) {
            Continue(p, events);
        } else {
            differ(k);
            if (known) End(current[i], events);  // the pair changed kind: a new contact
            Begin(p, events);
        }
        if (known) ++i;
        if (differs) next_.push_back({key, p.kind});
    }
    for (; i < held; ++i)
        End(current[i], events);
    // Without a difference every touching pair matched a held one, so resizing can only drop ended
    // contacts from the tail: 3, 5, 9 held and 3, 5 touching ends 9 and keeps two.
    if (differs)
        current_.swap(next_);
    else
        current_.resize(order.size());
}

bool ContactTracker::ContinueAll(const std::vector<TouchingPair>& touching,
                                 const std::vector<uint32_t>& order,
                                 std::vector<ContactEvent>& events) {
    // Every pair held, of the same kind, and nothing else: the step only continues contacts.
    const size_t n = order.size();
    if (n != current_.size()) return false;
    const Contact* const current = current_.data();
    // All pairs are checked before an event is written, so the merge can start afresh after a
    // false return.
    for (size_t k = 0; k < n; ++k) {
        const uint32_t index = order[k];
        if (current[k].key != lastKeys_[index] || current[k].kind != touching[index].kind)
            return false;
    }
    for (size_t k = 0; k < n; ++k)
        Continue(touching[order[k]], events);
    return true;
}

void ContactTracker::RemoveCollider(uint32_t id) {
    std::vector<Contact> kept;
    kept.reserve(current_.size());
    for (const Contact& c : current_) {
        if (c.a() != id && c.b() != id) {
            // Copying in order keeps the list sorted by key, which the merge and the binary search
            // in Touching rely on.
            kept.push_back(c);
            continue;
        }
        if (c.kind != ContactKind::Trigger) continue;
        const uint32_t other = c.a() == id ? c.b() : c.a();
        pendingExits_.push_back(
            Event(ContactEventType::TriggerExit, other, id, Vec3(0.0f), Vec3(0.0f)));
    }
    current_ = std::move(kept);
}

void ContactTracker::TakeExitsNaming(uint32_t id, std::vector<ContactEvent>& out) {
    std::vector<ContactEvent> kept;
    for (const ContactEvent& e : pendingExits_) {
        if (e.other == id) {
            out.push_back(e);
        } else if (e.receiver != id) {
            kept.push_back(e);
        }
    }
    pendingExits_ = std::move(kept);
}

// Held contacts go without exits, so pairs still touching at the next Update enter again.
// lastKeys_ and order_ can stay, as they depend only on the pairs given.
void ContactTracker::Clear() {
    current_.clear();
    pendingExits_.clear();
}

bool ContactTracker::Touching(uint32_t a, uint32_t b) const {
    // Keys hold the lower id in the high half, so (5, 2) must be looked up as (2, 5).
    if (a > b) std::swap(a, b);
    const uint64_t key = Key(a, b);
    auto it = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const Contact& c, uint64_t k) { return c.key < k; });
    return it != current_.end() && it->key == key;
}

}  // namespace fc
