#pragma once
/// Hands contact events to the behaviours that hear them: those on the receiving collider's
/// object and, when the collider belongs to a rigid body on an ancestor, those on the body's
/// object.
///
/// It remembers which components of an object are behaviours and which is its rigid body.
/// Components are only ever added to a live object, never taken away, so the memo only has to
/// look at the ones added since; the object's handle tells a freed object from a new one at the
/// same address.

#include <cstddef>
#include <unordered_map>
#include <vector>

#include "platform/physics/ContactTracker.h"
#include "platform/scene/Handle.h"

namespace fc {

class Behaviour;
class Collider;
class GameObject;
class Rigidbody;

class ContactDelivery {
public:
    /// Starts a batch of events; an outer one (not from a hook) drops what it knows of freed
    /// objects.
    void BeginBatch();
    /// Ends the batch begun last.
    void EndBatch();
    /// Calls the event's hook on every active, enabled behaviour that hears `receiver`; stops when
    /// the receiver leaves the world during the calls.
    void Deliver(Collider& receiver, Collider& other, const ContactEvent& event);

private:
    struct ObjectMemo {
        Handle<GameObject> handle;
        size_t scanned = 0;  // components looked at so far
        std::vector<Behaviour*> behaviours;
        Rigidbody* rigidbody = nullptr;  // its first rigid body component
    };
    ObjectMemo& Memo(const GameObject& o);
    Rigidbody* AttachedRigidbody(const Collider& c);
    void DeliverTo(const GameObject& target, Collider& receiver, Collider& other,
                   const ContactEvent& e);

    std::unordered_map<const GameObject*, ObjectMemo> memos_;
    size_t pruneAt_ = 64;  // memo size that triggers dropping freed objects
    int depth_ = 0;
};

}  // namespace fc
