/*
 * Runs a desk whose body spins and pulses while its trigger waits for a player at rest.
 * OnTriggerStay opens the popup and sets durdu, which blocks reopening until OnDisable clears it.
 * OnPress closes the popup and queues Yenikasa, which goes through the parent's GameReward.
 */
#include "core/kasa.h"

#include <cmath>

#include "cars/RotationChain.h"
#include "core/GameReward.h"
#include "core/PlayerController.h"
#include "platform/base/Trig.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/UIScript.h"

namespace fc {

namespace {

constexpr float kPopupSeconds = 0.2f;

}  // namespace

void kasa::Start() {
    if (GameObject* body = gameObject()->child(0)) initialScale = body->transform().localScale;
}

void kasa::Update(float dt) {
    GameObject* body = gameObject()->child(0);
    if (!body) return;
    Transform& t = body->transform();
    const float angle = rotationSpeed * dt * kDeg2Rad;
    // The turn is rebuilt when the angle's bits change; at 100 degrees per second, a 0.02 s frame
    // gives 2 degrees.
    if (!spinBuilt_ || !SameBits(angle, spinAngle_)) {
        spinStep_ = AngleAxis(angle, Vec3(0.0f, 1.0f, 0.0f));
        spinAngle_ = angle;
        spinBuilt_ = true;
    }
    t.localRotation = t.localRotation * spinStep_;
    scaleFactor = scaleAmount * Sin(static_cast<float>(scene().time()) * scaleSpeed);
    // The sine is added to the rest scale, not the current one, so the pulse cannot drift: a rest
    // of 1 swings between 0.5 and 1.5.
    t.localScale = initialScale + Vec3(scaleFactor);
}

void kasa::OnTriggerStay(Collider& other) {
    if (durdu) return;
    GameObject* obj = other.gameObject();
    if (!obj || obj->tag != "Player" || !obj->parent()) return;
    auto* player = obj->parent()->GetComponent<PlayerController>();
    if (!player || glm::length(player->moveDirection) >= kStillThreshold) return;
    if (earnmoneyui) {
        earnmoneyui->transform().localScale = Vec3(0.0f);
        scene().tweens().Scale(earnmoneyui, Vec3(1.0f), kPopupSeconds);
    }
    if (uis) uis->UIActi();
    durdu = true;
}

void kasa::OnPress() {
    // Still runs once the desk is hidden: delayed calls outlive deactivation.
    Invoke([this] { Yenikasa(); }, kNewDeskSeconds);
    gameObject()->SetActive(false);
    if (earnmoneyui) {
        // A press within 0.2 s of opening would otherwise leave the growing tween competing with
        // the closing one.
        scene().tweens().Kill(earnmoneyui);
        earnmoneyui->transform().localScale = Vec3(1.0f);
        scene().tweens().Scale(earnmoneyui, Vec3(0.0f), kPopupSeconds);
    }
    if (uis) uis->UIKapatti();
}

void kasa::OnDisable() {
    durdu = false;
}

void kasa::Yenikasa() {
    GameObject* group = gameObject()->parent();
    if (auto* reward = group ? group->GetComponent<GameReward>() : nullptr) reward->Kasa();
}

}  // namespace fc
