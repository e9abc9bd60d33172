#pragma once
/// Hands one contact event to the behaviours that hear it: those on the receiving collider's
/// object and, when the collider belongs to a rigid body on an ancestor, those on the body's
/// object.

#include "platform/physics/ContactTracker.h"

namespace fc {

class Collider;

/// Calls the event's hook on every active, enabled behaviour that hears `receiver`; stops when the
/// receiver leaves the world during the calls.
void DeliverContactEvent(Collider& receiver, Collider& other, const ContactEvent& event);

}  // namespace fc
