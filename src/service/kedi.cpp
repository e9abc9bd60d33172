#include "service/kedi.h"

#include <cmath>

#include "platform/base/Trig.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"

namespace fc {

void kedi::Start() {
    Invoke([this] { Move(); }, kWaitSeconds);
}

void kedi::Move() {
    if (!hedef) return;
    const Vec3 to = hedef->position();
    const Vec3 way = to - transform().position();
    // Its head is at its own -z, as the cars' are.
    if (way.x != 0.0f || way.z != 0.0f)
        transform().SetEulerAngles(Vec3(0.0f, glm::degrees(Atan2(-way.x, -way.z)), 0.0f));
    scene().tweens().Move(gameObject(), to, kWalkSeconds).SetEase(Ease::Linear);
}

}  // namespace fc
