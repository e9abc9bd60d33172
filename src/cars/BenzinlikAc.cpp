#include "cars/BenzinlikAc.h"

#include <algorithm>
#include <string>

#include "core/Economy.h"
#include "core/GameManager.h"
#include "core/PlayerController.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Animator.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleEffect.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "service/benzin.h"
#include "ui/SoundCues.h"

namespace fc {

namespace {

constexpr int kReductionPerStep = economy::kZoneStepCoins;
constexpr float kAnimationInterval = 0.2f;
constexpr float kGhostAlpha = 0.25f;
/// A payment step is due when the step timer reaches this share of `stepInterval`.
constexpr float kStepShare = 0.5f;
/// Local y of the progress square at the top.
constexpr float kSquareTop = -0.2f;
/// Square rise in local units per second, before division by `carpan`.
constexpr float kSquareRise = 35.4f;

constexpr float kFlashSeconds = 0.5f;
constexpr float kFlashBackSeconds = 0.1f;
constexpr float kBounceLow = 0.9f;
constexpr float kBounceDownSeconds = 0.3f;
constexpr float kBounceUpSeconds = 0.2f;

// Opening this area is the moment the player is asked to rate the game.
constexpr int kRateUsLevel = 3;
constexpr float kRateUsShowSeconds = 0.2f;

constexpr int kFirstArea = 1;
constexpr float kCarLookDelay = 1.0f;
constexpr float kLookSeconds = 0.5f;
constexpr float kCameraBackDelay = 2.0f;
/// As long as the rig's own flight back to the attendant.
constexpr float kRigTurnBackSeconds = 1.0f;

struct Pacing {
    int price;
    float stepInterval;
    float carpan;
};

// Tuned per price so that paying and the square's rise take about the same time.
constexpr Pacing kPriceTable[] = {
    {100, 0.3f, 1.82f},     {200, 0.15f, 1.82f},  {380, 0.079f, 1.73f},  {400, 0.075f, 1.82f},
    {500, 0.06f, 2.27f},    {520, 0.06f, 2.36f},  {560, 0.039f, 1.27f},  {600, 0.05f, 2.05f},
    {700, 0.039f, 1.59f},   {750, 0.039f, 1.71f}, {800, 0.0375f, 1.82f}, {850, 0.035f, 1.93f},
    {900, 0.03f, 2.05f},    {950, 0.03f, 2.16f},  {1000, 0.03f, 2.285f}, {1200, 0.025f, 2.05f},
    {1400, 0.0199f, 1.59f}, {1500, 0.01f, 1.71f},
};

const Pacing* FindPacing(int price) {
    for (const Pacing& p : kPriceTable)
        if (p.price == price) return &p;
    return nullptr;
}

void SetActive(GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void BenzinlikAc::OnLoad() {
    ApplyLoadSettings();
}

void BenzinlikAc::ApplyLoadSettings() {
    if (loaded_) return;
    loaded_ = true;
    if (pompamat) pompamat->color.a = kGhostAlpha;
    animationinterval = kAnimationInterval;
    reductionPerStep = kReductionPerStep;
    if (const Pacing* p = FindPacing(totalReduction)) {
        stepInterval = p->stepInterval;
        carpan = p->carpan;
    }
}

void BenzinlikAc::OnEnable() {
    if (pompamat && benzinlikmesh) benzinlikmesh->SetActive(true);
}

bool BenzinlikAc::IsPlayer(const Collider& other) const {
    return other.gameObject() && other.gameObject()->tag == "Player";
}

void BenzinlikAc::OnTriggerEnter(Collider& other) {
    if (IsPlayer(other)) i = 0;
}

void BenzinlikAc::OnTriggerExit(Collider& other) {
    if (!IsPlayer(other)) return;
    i = 0;
    scene().tweens().Kill(sr);
    AnimatorStop();
}

void BenzinlikAc::OnTriggerStay(Collider& other) {
    if (!IsPlayer(other) || opened_ || !sr || !gameManager) return;
    currentPosition = sr->transform().localPosition;
    const float dt = scene().deltaTime();
    // Once the price is paid the square finishes its climb whatever the balance: a zone paid off
    // with the last coins would otherwise stand still and never open.
    const bool paidOff = totalReduction < 1;
    if (currentPosition.y < kSquareTop && (gameManager->Coin() >= 1 || paidOff)) {
        float& y = sr->transform().localPosition.y;
        y = std::min(y + kSquareRise / carpan * dt, kSquareTop);
        PayStep(dt);
    } else {
        AnimatorStop();
        scene().tweens().Kill(sr);
    }
    // The square reached the top on an earlier step: open, paid in full or not.
    if (currentPosition.y >= kSquareTop) Open();
}

void BenzinlikAc::PayStep(float dt) {
    animationtimer += dt;
    stepTimer += dt;
    if (stepTimer >= stepInterval * kStepShare && totalReduction >= 1) {
        totalReduction -= reductionPerStep;
        gameManager->Coin(gameManager->Coin() - reductionPerStep);
        ShowPrice();
        PlayCue(scene(), Cue::PayTick);
        stepTimer = 0.0f;
    }
    if (animationtimer >= animationinterval) StartNextAnimation();
}

void BenzinlikAc::StartNextAnimation() {
    if (i >= 0 && i < static_cast<int>(animator.size()) && animator[i]) {
        animator[i]->gameObject()->SetActive(true);
        animator[i]->SetEnabled(true);
    }
    ++i;
    if (habtictoggle && habtictoggle->isOn())
        if (Device* device = scene().services().device) device->HapticLight();
    animationtimer = 0.0f;
}

void BenzinlikAc::ShowPrice() const {
    if (parts.price) parts.price->text = std::to_string(totalReduction);
}

void BenzinlikAc::Open() {
    scene().tweens().Kill(sr);
    PlayCue(scene(), Cue::ZoneOpened);
    if (burst) {
        burst->gameObject()->transform().SetPosition(gameObject()->transform().position());
        burst->Clear();
        burst->Stop();
        burst->Play();
    }
    Acildi();
    AnimatorStop();
    gameManager->level = nextlevel;
    if (nextlevel != kFirstArea) {
        gameObject()->SetActive(false);
        return;
    }
    // The first area stays alive (unseen, no contacts) to show its first customer.
    Invoke([this] { CarLook(); }, kCarLookDelay);
    for (GameObject* visual : parts.visuals)
        if (visual) visual->SetActive(false);
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) box->SetEnabled(false);
}

void BenzinlikAc::Acildi() {
    // The restore re-opens every bought area once; a second call must not replay the flash
    // (it would remember a half-flashed colour as the ghost's own).
    if (opened_) return;
    opened_ = true;
    // Areas below a restored level were never active, so their load hook never ran.
    ApplyLoadSettings();
    if (pompamat) {
        FlashAndBounce();
    } else if (benzinlikmesh) {
        benzinlikmesh->SetActive(true);
    }
    if (benzin) benzin->SetEnabled(true);
    if (nextlevel == kRateUsLevel && gameManager && !gameManager->oyladi && rateusbutton)
        scene().tweens().Scale(rateusbutton, Vec3(1.0f), kRateUsShowSeconds);
}

void BenzinlikAc::FlashAndBounce() {
    if (benzinlikmesh) {
        benzinlikmesh->SetActive(true);
        SetActive(meshParts.mesh, true);
    }
    Material* mat = pompamat;
    const Color remembered = mat->color;
    SetActive(meshParts.opened, true);
    Color solid = remembered;
    solid.a = 1.0f;
    TweenEngine* tw = &scene().tweens();
    tw->ColorTo(mat->color, solid, kFlashSeconds)
        .SetEase(Ease::Linear)
        .OnComplete([tw, mat, remembered] {
            tw->ColorTo(mat->color, remembered, kFlashBackSeconds).OnComplete([tw, mat] {
                tw->Kill(&mat->color);
            });
        });
    Bounce(meshParts.mesh);
}

void BenzinlikAc::Bounce(GameObject* mesh) {
    if (!mesh) return;
    const AreaShowParts parts = meshParts;
    TweenEngine* tw = &scene().tweens();
    Sequence& seq = tw->CreateSequence();
    seq.Append(tw->ScaleAxis(mesh, Axis::Y, kBounceLow, kBounceDownSeconds))
        .Append(tw->ScaleAxis(mesh, Axis::Y, 1.0f, kBounceUpSeconds));
    seq.OnComplete([tw, parts, mesh] {
        SetActive(parts.lights, true);
        SetActive(parts.ghost, false);
        tw->Kill(mesh);
    });
}

void BenzinlikAc::AnimatorStop() {
    for (Animator* a : animator) {
        if (!a) continue;
        a->SetEnabled(false);
        a->gameObject()->SetActive(false);
    }
}

void BenzinlikAc::CarLook() {
    StartRoutine(WaitForCar());
}

GameObject* BenzinlikAc::Rig() const {
    return gameManager ? gameManager->cameraa : nullptr;
}

Routine BenzinlikAc::WaitForCar() {
    while (benzin && !benzin->car)
        co_await NextFrame{};
    if (GameObject* car = benzin ? benzin->car : nullptr) {
        if (gameManager && gameManager->playerController)
            gameManager->playerController->camsabit = true;
        if (GameObject* rig = Rig()) {
            rigRotation_ = rig->transform().localRotation;
            rigTurned_ = true;
            scene().tweens().LookAt(rig, car->transform().position(), kLookSeconds);
        }
        Invoke([this] { CameraSabit(); }, kCameraBackDelay);
    }
    gameObject()->SetActive(false);
}

void BenzinlikAc::CameraSabit() {
    if (!gameManager) return;
    gameManager->CamSerbest();
    // The camera goes back to the attendant facing the way it did before it looked at the car.
    if (!rigTurned_) return;
    rigTurned_ = false;
    if (GameObject* rig = Rig())
        scene().tweens().LocalRotate(rig, ToEuler(rigRotation_), kRigTurnBackSeconds);
}

}  // namespace fc
