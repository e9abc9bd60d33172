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

void CollectBehaviours(const GameObject& o, std::vector<Behaviour*>& out) {
    out.clear();
    for (const auto& c : o.components())
        if (Behaviour* b = c->asBehaviour()) out.push_back(b);
}

// The first rigid body on the object or its nearest ancestor that has one.
Rigidbody* BodyOf(const GameObject* o) {
    for (; o; o = o->parent())
        for (const auto& c : o->components())
            if (auto* rb = dynamic_cast<Rigidbody*>(c.get())) return rb;
    return nullptr;
}

bool AllUnheard(const std::vector<Behaviour*>& list) {
    return std::all_of(list.begin(), list.end(),
                       [](const Behaviour* b) { return b->staysUnheard(); });
}

}  // namespace

inline ContactDelivery::Receivers& ContactDelivery::Of(const Collider& c) {
    const uint32_t id = c.id();
    const GameObject* own = c.gameObject();
    const uint64_t version = own ? own->scene().lineageVersion() : 0;
    if (id < count_) {
        Receivers& r = byId_[id];
        if (r.collider == &c && r.lineageVersion == version) return r;
    }
    return Rebuild(c, version);
}

ContactDelivery::Receivers& ContactDelivery::Rebuild(const Collider& c, uint64_t version) {
    const uint32_t id = c.id();
    if (byId_.size() <= id) byId_.resize(id + 1);
    count_ = byId_.size();
    Receivers& r = byId_[id];
    const GameObject* own = c.gameObject();
    r.collider = &c;
    r.lineageVersion = version;
    r.staysUnheard = false;
    r.own.clear();
    r.body.clear();
    r.rigidbody = BodyOf(own);
    if (own) CollectBehaviours(*own, r.own);
    GameObject* bodyObject = r.rigidbody ? r.rigidbody->gameObject() : nullptr;
    if (bodyObject && bodyObject != own) CollectBehaviours(*bodyObject, r.body);
    return r;
}

void ContactDelivery::Forget(uint32_t id) {
    if (id < byId_.size()) byId_[id] = Receivers{};
}

void ContactDelivery::CallAll(Collider& receiver, Collider& other, const ContactEvent& e,
                              bool bodyList) {
    const bool collision = e.type == ContactEventType::CollisionEnter;
    const bool stay = e.type == ContactEventType::TriggerStay;
    // Hooks may add components or move objects, and the lists are then made anew: call by
    // index, only those present when the delivery began, looking the lists up again after
    // every hook.
    const size_t count = bodyList ? Of(receiver).body.size() : Of(receiver).own.size();
    bool hooked = false;
    for (size_t i = 0; i < count; ++i) {
        if (!receiver.inWorld()) return;
        const Receivers& r = hooked ? Of(receiver) : byId_[receiver.id()];
        const std::vector<Behaviour*>& list = bodyList ? r.body : r.own;
        if (i >= list.size()) return;
        Behaviour* b = list[i];
        // The empty stay hook would do nothing, so skipping it changes nothing, the lists'
        // lookup after it included.
        if (stay && b->staysUnheard()) continue;
        if (!b->isActiveAndEnabled()) continue;
        Call(*b, other, collision ? Of(other).rigidbody : nullptr, e);
        hooked = true;
    }
}

void ContactDelivery::DeliverAll(const std::vector<ContactEvent>& events,
                                 const std::vector<Collider*>& known, Collider* leaving) {
    // Only the hooks may add or destroy colliders: the id table is read again after each call.
    Collider* const* byId = known.data();
    size_t count = known.size();
    auto find = [&byId, &count, leaving](uint32_t id) -> Collider* {
        if (leaving && leaving->id() == id) return leaving;
        return id < count ? byId[id] : nullptr;
    };
    // Hooks may switch colliders off or on: resolve both sides anew for every event.
    for (const ContactEvent& e : events) {
        Collider* receiver = find(e.receiver);
        if (!receiver || !receiver->inWorld()) continue;
        // Most events are stays nobody hears: they need no other side.
        if (e.type == ContactEventType::TriggerStay && StayUnheard(*receiver)) continue;
        Collider* other = find(e.other);
        if (!other) continue;
        Deliver(*receiver, *other, e);
        byId = known.data();
        count = known.size();
    }
}

bool ContactDelivery::StayUnheard(const Collider& receiver) {
    return !receiver.gameObject() || Of(receiver).staysUnheard;
}

void ContactDelivery::Deliver(Collider& receiver, Collider& other, const ContactEvent& event) {
    if (!receiver.gameObject()) return;
    const bool stay = event.type == ContactEventType::TriggerStay;
    CallAll(receiver, other, event, false);
    CallAll(receiver, other, event, true);
    if (!stay || !receiver.inWorld()) return;
    Receivers& r = Of(receiver);
    r.staysUnheard = AllUnheard(r.own) && AllUnheard(r.body);
}

}  // namespace fc
