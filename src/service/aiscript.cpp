#include "service/aiscript.h"

#include "platform/nav/NavAgent.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace fc {

namespace {

constexpr int kSleepBubbleChild = 1;

}  // namespace

void aiscript::Geldi(Transform* target) {
    if (uyudu || !target) return;
    pompaa = target->gameObject();
    if (agent) agent->SetDestination(target->position());
}

GameObject* aiscript::sleepBubble() const {
    return gameObject() ? gameObject()->child(kSleepBubbleChild) : nullptr;
}

}  // namespace fc
