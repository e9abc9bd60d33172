#include "platform/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace fc {

namespace {

template <typename A, typename B>
bool KeyLess(const A& x, const B& y) {
    return x.a != y.a ? x.a < y.a : x.b < y.b;
}

ContactEvent Event(ContactEventType type, uint32_t receiver, uint32_t other, const Vec3& point,
                   const Vec3& normal) {
    return ContactEvent{type, receiver, other, point, normal};
}

// Up to this many pairs a step are put in order in place; std::stable_sort's temporary buffer
// costs more than the sort there.
constexpr size_t kInPlaceSort = 64;

// A stable sort by key: insertion for a step's usual few pairs, both giving the same order.
void StableSort(std::vector<TouchingPair>& pairs) {
    if (pairs.size() > kInPlaceSort) {
        std::stable_sort(pairs.begin(), pairs.end(), KeyLess<TouchingPair, TouchingPair>);
        return;
    }
    for (size_t i = 1; i < pairs.size(); ++i) {
        if (!KeyLess(pairs[i], pairs[i - 1])) continue;
        const TouchingPair p = pairs[i];
        size_t j = i;
        for (; j > 0 && KeyLess(p, pairs[j - 1]); --j)
            pairs[j] = pairs[j - 1];
        pairs[j] = p;
    }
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
    events.push_back(Event(ContactEventType::TriggerExit, c.a, c.b, Vec3(0.0f), Vec3(0.0f)));
    events.push_back(Event(ContactEventType::TriggerExit, c.b, c.a, Vec3(0.0f), Vec3(0.0f)));
}

void ContactTracker::UpdateSorting(std::vector<TouchingPair>& touching,
                                   std::vector<ContactEvent>& events) {
    // A pair reported twice keeps its first report.
    StableSort(touching);
    touching.erase(
        std::unique(touching.begin(), touching.end(),
                    [](const auto& x, const auto& y) { return x.a == y.a && x.b == y.b; }),
        touching.end());

    events.insert(events.end(), pendingExits_.begin(), pendingExits_.end());
    pendingExits_.clear();

    std::vector<Contact>& next = next_;
    next.clear();
    size_t i = 0;
    for (const TouchingPair& p : touching) {
        while (i < current_.size() && KeyLess(current_[i], p))
            End(current_[i++], events);
        const bool held = i < current_.size() && current_[i].a == p.a && current_[i].b == p.b;
        if (held && current_[i].kind == p.kind) {
            Continue(p, events);
        } else {
            if (held) End(current_[i], events);  // the pair changed kind: a new contact
            Begin(p, events);
        }
        if (held) ++i;
        next.push_back({p.a, p.b, p.kind});
    }
    while (i < current_.size())
        End(current_[i++], events);
    current_.swap(next);
}

void ContactTracker::RemoveCollider(uint32_t id) {
    std::vector<Contact> kept;
    kept.reserve(current_.size());
    for (const Contact& c : current_) {
        if (c.a != id && c.b != id) {
            kept.push_back(c);
            continue;
        }
        if (c.kind != ContactKind::Trigger) continue;
        const uint32_t other = c.a == id ? c.b : c.a;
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

void ContactTracker::Clear() {
    current_.clear();
    pendingExits_.clear();
}

bool ContactTracker::Touching(uint32_t a, uint32_t b) const {
    if (a > b) std::swap(a, b);
    const Contact key{a, b, ContactKind::Trigger};
    auto it = std::lower_bound(current_.begin(), current_.end(), key, KeyLess<Contact, Contact>);
    return it != current_.end() && it->a == a && it->b == b;
}

}  // namespace fc
