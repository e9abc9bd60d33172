#include "service/aiscript.h"

#include <cstring>

#include "platform/nav/NavAgent.h"
#include "platform/physics/Collision.h"
#include "platform/render/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "service/InteractPomp.h"

namespace fc {

namespace {

constexpr int kSleepBubbleChild = 1;
constexpr int kSleepChances = 30;
constexpr int kSleepDraw = 15;
constexpr const char* kPlayerTag = "Player";

bool SameSpot(const Vec3& a, const Vec3& b) {
    // The agent ends exactly on its destination, so an exact match means standing there.
    return a.x == b.x && a.z == b.z;
}

// Asked every frame for where it already walks, an agent would sample the mesh again and change
// nothing; that call is spared. Bit for bit, so that even a zero's sign is kept as it was.
void SendTo(NavAgent& agent, const Vec3& target) {
    const Vec3& d = agent.destination();
    if (agent.hasPath() && !agent.unreachable() && d == target &&
        std::memcmp(&d, &target, sizeof(Vec3)) == 0)
        return;
    agent.SetDestination(target);
}

}  // namespace

void aiscript::Update(float dt) {
    if (anim && agent) run_.Set(*anim, glm::length(agent->velocity()) >= kRunSpeed);
    GameObject* bubble = sleepBubble();
    if (bubble && bubble->activeSelf() && cam)
        bubble->transform().LookAt(cam->transform().position());
    if (!sectigi && !pompaa && !uyudu) {
        Idle(dt);
    } else if (sectigi && !pompaa && !uyudu) {
        HeadToTarget();
    }
    if (pompaa && !pompaa->activeSelf() && !uyudu) {
        // The fuel point closed: the nozzle goes back to the pump still chosen.
        beklemealanisecti = false;
        pompaa = nullptr;
        time = 0.0f;
    }
}

void aiscript::Idle(float dt) {
    if (pompaci) {
        if (!beklemealanisecti && waitingArea && waitingarea2 && agent) {
            const Vec3 here = transform().position();
            const float d1 = glm::distance(here, waitingArea->position());
            const float d2 = glm::distance(here, waitingarea2->position());
            agent->SetDestination(d1 < d2 ? waitingArea->position() : waitingarea2->position());
            beklemealanisecti = true;
        }
        if (OnWaitingSpot()) {
            time += dt;
            if (time >= kSleepEvery && !uyudu && !uyuyamaz) {
                RandomUyku();
                time = 0.0f;
            }
        }
    } else if (waitingArea && agent) {
        SendTo(*agent, waitingArea->position());
    }
    sectigi = GetActiveTarget();
}

void aiscript::HeadToTarget() {
    // A target taken by someone else or closed meanwhile is given up, so the worker chooses
    // again instead of standing idle for ever.
    if (TargetStale()) {
        sectigi = nullptr;
        beklemealanisecti = false;
        return;
    }
    if (agent) SendTo(*agent, sectigi->position());
    secti = true;
}

bool aiscript::HoldingNozzle() const {
    GameObject* hand = pompa ? pompa->parent() : nullptr;
    return hand && hand->activeSelf();
}

bool aiscript::TargetStale() const {
    // Bringing a nozzle back to its pump: the pump waits for it, taken by nobody else.
    if (pompaci && HoldingNozzle()) return !sectigi->gameObject()->activeInHierarchy();
    return !Qualifies(sectigi);
}

bool aiscript::Qualifies(const Transform* target) const {
    if (!target || !target->gameObject()->activeInHierarchy()) return false;
    if (pompaci) {
        const auto* zone = target->gameObject()->GetComponent<InteractPomp>();
        return zone && zone->bulunabilir;
    }
    return true;
}

Transform* aiscript::GetActiveTarget() const {
    if (!pompaci && !yikamaci) return nullptr;
    for (Transform* t : targets)
        if (Qualifies(t)) return t;
    return nullptr;
}

void aiscript::Geldi(Transform* target) {
    if (uyudu || !target) return;
    pompaa = target->gameObject();
    if (agent) agent->SetDestination(target->position());
}

void aiscript::RandomUyku() {
    if (scene().random().Range(0, kSleepChances) != kSleepDraw) return;
    uyudu = true;
    if (GameObject* bubble = sleepBubble()) bubble->SetActive(true);
}

void aiscript::OnCollisionEnter(Collision& collision) {
    if (!uyudu || !collision.gameObject || collision.gameObject->tag != kPlayerTag) return;
    uyudu = false;
    if (GameObject* bubble = sleepBubble()) bubble->SetActive(false);
    time = 0.0f;
}

GameObject* aiscript::sleepBubble() const {
    return gameObject() ? gameObject()->child(kSleepBubbleChild) : nullptr;
}

bool aiscript::OnWaitingSpot() const {
    const Vec3 here = transform().position();
    return (waitingArea && SameSpot(here, waitingArea->position())) ||
           (waitingarea2 && SameSpot(here, waitingarea2->position()));
}

}  // namespace fc
