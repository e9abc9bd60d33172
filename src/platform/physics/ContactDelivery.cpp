#include "platform/physics/ContactDelivery.h"

#include <vector>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"

namespace fc {

namespace {

void Call(Behaviour& b, Collider& other, const ContactEvent& e) {
    switch (e.type) {
        case ContactEventType::TriggerEnter:
            b.OnTriggerEnter(other);
            break;
        case ContactEventType::TriggerStay:
            b.OnTriggerStay(other);
            break;
        case ContactEventType::TriggerExit:
            b.OnTriggerExit(other);
            break;
        case ContactEventType::CollisionEnter: {
            Collision c{&other, other.gameObject(), other.attachedRigidbody(), e.point, e.normal};
            b.OnCollisionEnter(c);
            break;
        }
    }
}

void DeliverTo(GameObject& target, Collider& receiver, Collider& other, const ContactEvent& e) {
    // Hooks may add components; call only those present now.
    std::vector<Behaviour*> behaviours;
    for (const auto& c : target.components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.push_back(b);
    for (Behaviour* b : behaviours) {
        if (!receiver.inWorld()) return;
        if (b->isActiveAndEnabled()) Call(*b, other, e);
    }
}

}  // namespace

void DeliverContactEvent(Collider& receiver, Collider& other, const ContactEvent& event) {
    GameObject* own = receiver.gameObject();
    if (!own) return;
    Rigidbody* body = receiver.attachedRigidbody();
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    DeliverTo(*own, receiver, other, event);
    if (bodyObject && bodyObject != own) DeliverTo(*bodyObject, receiver, other, event);
}

}  // namespace fc
