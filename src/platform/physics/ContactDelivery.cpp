#include "platform/physics/ContactDelivery.h"

#include <algorithm>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

void Call(Behaviour& b, Collider& other, Rigidbody* otherBody, const ContactEvent& e) {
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
            Collision c{&other, other.gameObject(), otherBody, e.point, e.normal};
            b.OnCollisionEnter(c);
            break;
        }
    }
}

}  // namespace

void ContactDelivery::BeginBatch() {
    if (depth_++ > 0 || memos_.size() < pruneAt_) return;
    std::erase_if(memos_, [](const auto& entry) { return !entry.second.handle; });
    pruneAt_ = std::max<size_t>(64, 2 * memos_.size());
}

void ContactDelivery::EndBatch() {
    if (depth_ > 0) --depth_;
}

ContactDelivery::ObjectMemo& ContactDelivery::Memo(const GameObject& o) {
    ObjectMemo& m = memos_[&o];
    if (m.handle != o.handle()) m = ObjectMemo{o.handle(), 0, {}, nullptr};  // another object
    // Components may have been added since: look at the new ones.
    const auto& components = o.components();
    for (; m.scanned < components.size(); ++m.scanned) {
        Component* c = components[m.scanned].get();
        if (auto* b = dynamic_cast<Behaviour*>(c)) m.behaviours.push_back(b);
        if (!m.rigidbody) m.rigidbody = dynamic_cast<Rigidbody*>(c);
    }
    return m;
}

Rigidbody* ContactDelivery::AttachedRigidbody(const Collider& c) {
    for (const GameObject* o = c.gameObject(); o; o = o->parent())
        if (Rigidbody* rb = Memo(*o).rigidbody) return rb;
    return nullptr;
}

void ContactDelivery::DeliverTo(const GameObject& target, Collider& receiver, Collider& other,
                                const ContactEvent& e) {
    // Hooks may add components; call only those present now.
    ObjectMemo& memo = Memo(target);  // stays put: the map only drops entries between batches
    const size_t count = memo.behaviours.size();
    const bool collision = e.type == ContactEventType::CollisionEnter;
    for (size_t i = 0; i < count; ++i) {
        if (!receiver.inWorld()) return;
        Behaviour* b = memo.behaviours[i];
        if (!b->isActiveAndEnabled()) continue;
        Call(*b, other, collision ? AttachedRigidbody(other) : nullptr, e);
    }
}

void ContactDelivery::Deliver(Collider& receiver, Collider& other, const ContactEvent& event) {
    GameObject* own = receiver.gameObject();
    if (!own) return;
    Rigidbody* body = AttachedRigidbody(receiver);
    GameObject* bodyObject = body ? body->gameObject() : nullptr;
    DeliverTo(*own, receiver, other, event);
    if (bodyObject && bodyObject != own) DeliverTo(*bodyObject, receiver, other, event);
}

}  // namespace fc
