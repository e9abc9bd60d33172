#pragma once
/// Hands contact events to the behaviours that hear them: those on the receiving collider's
/// object and, when the collider belongs to a rigid body on an ancestor, those on the body's
/// object.
///
/// Each collider's listeners (and the rigid body it belongs to) are worked out once and kept,
/// by collider id, until some object gets a component or a new parent (the scene's lineage
/// version); delivering an event then needs no lookups. Hooks that add components or move objects
/// are seen at the next event.

#include <cstdint>
#include <vector>

#include "platform/physics/ContactTracker.h"

namespace fc {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

class ContactDelivery {
public:
    /// Delivers each event to its receiver, the colliders looked up by id in `known` (or
    /// `leaving`, which is no longer there) afresh for every event: hooks may add or destroy some.
    void DeliverAll(const std::vector<ContactEvent>& events, const std::vector<Collider*>& known,
                    Collider* leaving);
    /// The collider with this id is about to be freed.
    void Forget(uint32_t id);

private:
    /// Calls the event's hook on every active, enabled behaviour that hears `receiver`; stops when
    /// the receiver leaves the world during the calls.
    void Deliver(Collider& receiver, Collider& other, const ContactEvent& event);
    /// True when a stay for `receiver` would call nothing: it has no object, or every listener
    /// is known to leave stays unheard.
    bool StayUnheard(const Collider& receiver);
    struct Receivers {
        const Collider* collider = nullptr;
        uint64_t lineageVersion = 0;
        std::vector<Behaviour*> own;   // on the collider's object
        std::vector<Behaviour*> body;  // on its rigid body's object, when that is another one
        Rigidbody* rigidbody = nullptr;
        /// Every listener of both lists is known to leave stays unheard.
        bool staysUnheard = false;
    };
    Receivers& Of(const Collider& c);
    /// Works the collider's lists out afresh for the scene's lineage `version`.
    Receivers& Rebuild(const Collider& c, uint64_t version);
    /// Calls the listeners of `list` (own or body) present when the call began.
    void CallAll(Collider& receiver, Collider& other, const ContactEvent& e, bool bodyList);

    std::vector<Receivers> byId_;
    size_t count_ = 0;  // byId_'s size, kept: working it out takes a division
};

}  // namespace fc
