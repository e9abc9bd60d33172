#pragma once
/// Enter / stay / exit bookkeeping of contacts between colliders, by collider id.
///
/// Design: the world hands over, after each step, the set of pairs that touch (found by exact
/// pair tests, not by Bullet's manifolds, so edges are not late). The tracker diffs that set with
/// the previous one and produces the step's events in a stable order: first the exits queued
/// since the last step (colliders that left the world), then the pairs in (lower id, higher id)
/// order, the lower id's side first. It only ever holds ids: a collider that is gone is never
/// touched here, and the world resolves ids to live colliders while it delivers. A collider that
/// leaves the world ends its contacts at once; the exits owed to the other sides wait in a queue
/// for the next step (or are taken out early when the leaving collider is about to be freed).

#include <cstdint>
#include <vector>

#include "platform/base/Math.h"

namespace fc {

/// What kind of contact a pair makes.
enum class ContactKind : uint8_t { Trigger, Collision };

/// A pair touching after a step; `a` < `b`; `normal` points from b toward a.
struct TouchingPair {
    uint32_t a = 0;
    uint32_t b = 0;
    ContactKind kind = ContactKind::Trigger;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
};

enum class ContactEventType : uint8_t { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter };

/// One event for one side of a pair; `normal` points from the other toward the receiver.
struct ContactEvent {
    ContactEventType type = ContactEventType::TriggerEnter;
    uint32_t receiver = 0;
    uint32_t other = 0;
    Vec3 point{0.0f};
    Vec3 normal{0.0f};
};

class ContactTracker {
public:
    /// Takes the pairs touching in this step (any order; a pair given twice keeps its first
    /// report) and appends the step's events.
    void Update(const std::vector<TouchingPair>& touching, std::vector<ContactEvent>& events);
    /// The collider left the world: its contacts end; trigger exits for the other sides are queued.
    void RemoveCollider(uint32_t id);
    /// Moves the queued exits whose other side is `id` to `out`, and drops those addressed to `id`.
    void TakeExitsNaming(uint32_t id, std::vector<ContactEvent>& out);
    /// Forgets everything, queued exits included.
    void Clear();
    /// Contacts currently held.
    size_t contactCount() const { return current_.size(); }
    /// True while the two colliders touch (either order).
    bool Touching(uint32_t a, uint32_t b) const;

private:
    /// A held contact; `key` is (a << 32 | b), so that (a, b) order is the keys' order.
    struct Contact {
        uint64_t key;
        ContactKind kind;
        uint32_t a() const { return static_cast<uint32_t>(key >> 32); }
        uint32_t b() const { return static_cast<uint32_t>(key); }
    };
    /// A pair's key and its place in the step's list.
    struct SortKey {
        uint64_t key;
        uint32_t index;
    };
    static void Begin(const TouchingPair& p, std::vector<ContactEvent>& events);
    static void Continue(const TouchingPair& p, std::vector<ContactEvent>& events);
    static void End(const Contact& c, std::vector<ContactEvent>& events);
    /// Indices of `touching` in (a, b) order, the first report of each pair only.
    const std::vector<uint32_t>& Order(const std::vector<TouchingPair>& touching);
    /// The step's events when it holds the very contacts of the last one; false (and nothing
    /// done) otherwise.
    bool ContinueAll(const std::vector<TouchingPair>& touching, const std::vector<uint32_t>& order,
                     std::vector<ContactEvent>& events);
    /// Stable sort of `sortKeys_` by key.
    void SortKeys();

    std::vector<Contact> current_;  // sorted by key
    std::vector<Contact> next_;     // the next step's, built beside it once it differs
    // The last step's pair keys in the order given, and the order worked out for them: the
    // pairs mostly come in the same order step after step, and the same keys give the same order.
    std::vector<uint64_t> lastKeys_;
    std::vector<uint32_t> order_;
    std::vector<SortKey> sortKeys_;
    std::vector<ContactEvent> pendingExits_;
};

}  // namespace fc
