#include "core/PlayerController.h"

#include <fmt/format.h>

#include <cmath>

#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/TextLabel.h"

namespace fc {

namespace {

constexpr int kTargetFrameRate = 60;
/// Inputs of this length or less stand still.
constexpr float kWalkThreshold = 0.1f;
constexpr float kFrameSmoothing = 0.1f;
constexpr float kCameraTurnRate = 2.0f;
/// The smoothed frame time settles a few float steps off the true one; without this slack a
/// steady 60 frames per second would round up to 61.
constexpr double kFpsRoundingSlack = 1e-3;

Vec3 Flat(const Vec3& v) {
    return NormalizedOrZero(Vec3(v.x, 0.0f, v.z));
}

}  // namespace

void PlayerController::Wire(Joystick* stick, Rigidbody* body, GameObject* model, float walkSpeed) {
    joystick = stick;
    rb = body;
    child = model;
    speed = walkSpeed;
}

void PlayerController::Start() {
    if (Device* device = scene().services().device) device->SetTargetFrameRate(kTargetFrameRate);
    InvokeRepeating([this] { AutoSave(); }, kAutoSaveSeconds, kAutoSaveSeconds);
    if (savemanager) savemanager->LoadPlayerData();
}

void PlayerController::FixedUpdate(float /*dt*/) {
    const float h = joystick ? joystick->horizontal() : 0.0f;
    const float v = joystick ? joystick->vertical() : 0.0f;
    moveDirection = Vec3(h, 0.0f, v);
    Walk(h, v);
    z = std::fabs(2.0f * h) + std::fabs(2.0f * v);
    y = 4.0f * v + kameraninbaktigiyukseklik;
    if (look) {
        Vec3& lp = look->transform().localPosition;
        lp = Vec3(lp.x, y, z);
    }
}

void PlayerController::Walk(float h, float v) {
    if (glm::length(moveDirection) <= kWalkThreshold) {
        if (rb) rb->velocity = Vec3(0.0f);
        if (animator) animator->SetBool("run", false);
        return;
    }
    const Vec3 forward = cam ? Flat(cam->forward()) : Vec3(0.0f);
    const Vec3 right = cam ? Flat(cam->right()) : Vec3(0.0f);
    const Vec3 d = NormalizedOrZero(forward * v + right * h);
    // Full speed whatever the deflection; the body never gets a vertical velocity.
    if (rb) rb->velocity = d * speed;
    if (animator) animator->SetBool("run", true);
    // With no walking direction (camera straight down, vertical input only) keep the heading.
    if (child && d != Vec3(0.0f)) child->transform().SetRotation(LookRotation(d));
}

void PlayerController::Update(float dt) {
    UpdateFpsLabel(dt);
    FollowWithCamera(dt);
}

void PlayerController::UpdateFpsLabel(float dt) {
    deltaTime += (dt - deltaTime) * kFrameSmoothing;
    // A frame of no time (or a label missing) leaves the label as it was.
    if (!fpsText || !(deltaTime > 0.0f)) return;
    const double fps = std::ceil(1.0 / static_cast<double>(deltaTime) - kFpsRoundingSlack);
    // Formatted as a whole double: no integer conversion to overflow on absurd frame times.
    fpsText->text = fmt::format("FPS: {0:.0f}", fps);
}

void PlayerController::FollowWithCamera(float dt) {
    if (camparent)
        camparent->transform().localPosition = Vec3(kamerasagsol, kamerayuksekligi, kamerauzaklik);
    if (!cam || !look || camsabit) return;
    Transform& ct = cam->transform();
    const Quat target = LookRotation(look->transform().position() - ct.position());
    ct.SetRotation(Slerp(ct.rotation(), target, dt * kCameraTurnRate));
}

std::string PlayerController::PositionText() const {
    const Vec3 p = transform().position();
    return fmt::format("{} {} {}", p.x, p.y, p.z);
}

void PlayerController::Save() {
    if (savemanager && gm)
        savemanager->SavePlayerData(gm->Coin(), gm->level, transform().position());
}

void PlayerController::AutoSave() {
    scene().services().log->Info("Otomatik olarak kaydediliyor: " + PositionText());
    Save();
}

void PlayerController::OnPause(bool paused) {
    if (!paused) return;
    scene().services().log->Info(PositionText());
    Save();
}

void PlayerController::PlaceBody(const Vec3& position) {
    if (rb) {
        rb->SetPosition(position);
        rb->velocity = Vec3(0.0f);
    } else {
        transform().SetPosition(position);
    }
}

namespace {
constexpr int kCoinsPerPile = 9;
constexpr float kPileHeading = 210.0f;
}  // namespace

void PlayerController::CoinGeldi(const Vec3& pos, int paramiktari) {
    GameObject* pile = scene().CreateObject("CoinPile");
    pile->tag = "coinplane";
    pile->transform().SetPosition(pos);
    pile->transform().SetEulerAngles(Vec3(0.0f, kPileHeading, 0.0f));
    // Each further pile stands 0.1 higher and is laid crosswise to the one below it.
    const float h = static_cast<float>(paramiktari + 1) * 0.1f;
    const bool odd = paramiktari % 2 != 0;
    for (int k = 0; k < kCoinsPerPile; ++k) {
        const float cz = k % 3 == 0 ? -0.5f : (k % 3 == 1 ? -0.15f : 0.2f);
        const int row = k / 3;
        const float cx = row == 0 ? (odd ? 0.22f : -0.35f) : (row == 1 ? 0.22f : -0.35f);
        const float cy = row == 2 || (row == 1 && odd) ? h + 0.1f : h;
        scene().CreateObject("Coin", pile)->transform().localPosition = Vec3(cx, cy, cz);
    }
}

}  // namespace fc
