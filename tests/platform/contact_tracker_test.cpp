/*
 * Drives ContactTracker and a simple map-based model with the same random steps and demands the
 * same events in the same order. Each step may edit one list of touching pairs and remove a
 * collider from both trackers, then passes the list to both Update calls and compares events,
 * contact counts and touching answers. The list lives on between steps, so pairs are held, lost
 * and found again. Pairs carry the smaller id first, and the model's keys rely on it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/physics/ContactTracker.h"

namespace fc {
namespace {

// The tracker's events written out plainly: the pairs of this step and of the last one walked
// together in (a, b) order, queued exits first.
class ModelTracker {
public:
    // Taken by value, so sorting leaves the caller's list as it was. The sort is stable to keep
    // repeated reports of a pair in their given order, which lets emplace keep the first.
    void Update(std::vector<TouchingPair> touching, std::vector<ContactEvent>& events) {
        std::stable_sort(touching.begin(), touching.end(), [](const auto& x, const auto& y) {
            return std::pair(x.a, x.b) < std::pair(y.a, y.b);
        });
        std::map<Key, TouchingPair> now;
        for (const TouchingPair& p : touching)
            now.emplace(Key{p.a, p.b}, p);  // the first report stays
        events.insert(events.end(), pending_.begin(), pending_.end());
        pending_.clear();
        // Bit 1 marks a pair held from the last step and bit 2 one touching now. One sorted map of
        // both mixes exits and enters in pair order.
        std::map<Key, int> keys;
        for (const auto& [k, kind] : held_)
            keys[k] |= 1;
        for (const auto& [k, p] : now)
            keys[k] |= 2;
        for (const auto& [k, where] : keys) {
            const bool was = where & 1, is = where & 2;
            // A change of kind ends the old contact before the new one starts. Testing is before
            // now[k] matters: the lookup would otherwise insert an empty pair for a lost contact,
            // and it would be held below.
            if (was && (!is || held_[k] != now[k].kind)) End(k, held_[k], events);
            if (!is) continue;
            const TouchingPair& p = now[k];
            const bool trigger = p.kind == ContactKind::Trigger;
            if (was && held_[k] == p.kind) {
                // A lasting collision sends nothing; only triggers have a stay event.
                if (trigger) Both(ContactEventType::TriggerStay, p, events);
            } else {
                Both(trigger ? ContactEventType::TriggerEnter : ContactEventType::CollisionEnter, p,
                     events);
            }
        }
        held_.clear();
        for (const auto& [k, p] : now)
            held_[k] = p.kind;
    }
    // Forgets the pairs of a collider that has gone. Only the other side hears of it, by an exit
    // queued for the next Update: with trigger pair (3, 7) and 3 removed, 7 gets the exit.
    // Collision pairs go silently. A pair reported again afterwards counts as new.
    void RemoveCollider(uint32_t id) {
        for (auto it = held_.begin(); it != held_.end();) {
            const auto [a, b] = it->first;
            if (a != id && b != id) {
                ++it;
                continue;
            }
            if (it->second == ContactKind::Trigger)
                pending_.push_back({ContactEventType::TriggerExit, a == id ? b : a, id, {}, {}});
            it = held_.erase(it);
        }
    }
    bool Touching(uint32_t a, uint32_t b) const {
        return held_.count(Key{std::min(a, b), std::max(a, b)}) > 0;
    }
    size_t contactCount() const { return held_.size(); }

private:
    using Key = std::pair<uint32_t, uint32_t>;
    static void Both(ContactEventType t, const TouchingPair& p, std::vector<ContactEvent>& out) {
        out.push_back({t, p.a, p.b, p.point, p.normal});
        out.push_back({t, p.b, p.a, p.point, -p.normal});
    }
    static void End(const Key& k, ContactKind kind, std::vector<ContactEvent>& out) {
        if (kind != ContactKind::Trigger) return;
        out.push_back({ContactEventType::TriggerExit, k.first, k.second, {}, {}});
        out.push_back({ContactEventType::TriggerExit, k.second, k.first, {}, {}});
    }
    std::map<Key, ContactKind> held_;
    std::vector<ContactEvent> pending_;
};

// Text lets one comparison cover order and fields and shows both lists on failure. The test's
// points and normals are whole numbers below 1000, which the stream prints exactly.
std::string Describe(const std::vector<ContactEvent>& events) {
    std::ostringstream s;
    for (const ContactEvent& e : events)
        s << int(e.type) << ' ' << e.receiver << '>' << e.other << " (" << e.point.x << ','
          << e.point.y << ',' << e.point.z << ") (" << e.normal.x << ',' << e.normal.y << ','
          << e.normal.z << ")\n";
    return s.str();
}

// Steps that repeat the last step's list, shuffle it, change a few pairs or start afresh, with
// pairs reported twice, pairs changing kind and colliders leaving between steps; some steps are
// longer than the short in-place sort takes.
TEST(ContactTracker, EventsMatchThePlainDiffOverRepeatedShuffledAndChangedSteps) {
    std::mt19937 rng(17);
    auto pick = [&rng](uint32_t n) { return static_cast<uint32_t>(rng() % n); };
    auto randomPair = [&](uint32_t ids) {
        // Needs at least two ids, or the loop would not end.
        uint32_t a = 1 + pick(ids), b = 1 + pick(ids);
        while (b == a)
            b = 1 + pick(ids);
        const ContactKind kind = pick(4) == 0 ? ContactKind::Collision : ContactKind::Trigger;
        const float f = static_cast<float>(pick(1000));
        return TouchingPair{std::min(a, b), std::max(a, b), kind, Vec3(f, 1, 2), Vec3(0, f, 1)};
    };
    ContactTracker tracker;
    ModelTracker model;
    std::vector<TouchingPair> touching;
    for (int step = 0; step < 3000; ++step) {
        // 8 ids make only 28 possible pairs, so repeats are common; 20 make 190 and leave room for
        // the long lists.
        const uint32_t ids = step % 500 < 250 ? 8 : 20;
        switch (pick(6)) {
            case 0:
            case 1:
                break;  // the same list again
            case 2:
                std::shuffle(touching.begin(), touching.end(), rng);
                break;
            case 3:
                if (!touching.empty()) touching[pick(touching.size())] = randomPair(ids);
                if (pick(2)) touching.push_back(randomPair(ids));
                if (pick(2) && !touching.empty()) touching.erase(touching.begin());
                break;
            case 4:
                if (!touching.empty()) {
                    TouchingPair twice = touching[pick(touching.size())];
                    twice.kind = pick(2) ? ContactKind::Trigger : ContactKind::Collision;
                    // Marks the copy, so that keeping the wrong report shows in the events.
                    twice.point = Vec3(-1.0f);
                    touching.push_back(twice);  // a later report of a pair already given
                }
                break;
            default: {
                touching.clear();
                const uint32_t count = pick(ids == 8 ? 12 : 90);
                for (uint32_t i = 0; i < count; ++i)
                    touching.push_back(randomPair(ids));
            }
        }
        if (pick(10) == 0) {
            // The list may still name this collider; its pairs then come back as enters in the
            // same Update that delivers the queued exits.
            const uint32_t gone = 1 + pick(ids);
            tracker.RemoveCollider(gone);
            model.RemoveCollider(gone);
        }
        std::vector<ContactEvent> got, want;
        tracker.Update(touching, got);
        model.Update(touching, want);
        ASSERT_EQ(Describe(got), Describe(want)) << "step " << step;
        ASSERT_EQ(tracker.contactCount(), model.contactCount()) << "step " << step;
        for (uint32_t a = 1; a <= ids; ++a)
            for (uint32_t b = 1; b <= ids; ++b)
                ASSERT_EQ(tracker.Touching(a, b), model.Touching(a, b)) << a << ' ' << b;
    }
}

}  // namespace
}  // namespace fc
