#include "core/PlayerController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "platform/base/Trig.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"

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
        if (animator) run_.Set(*animator, false);
        return;
    }
    // The camera's forward and right, from one read of its world rotation rather than two.
    const Quat turn = cam ? cam->transform().rotation() : QuatIdentity();
    const Vec3 forward = cam ? Flat(turn * Vec3(0, 0, 1)) : Vec3(0.0f);
    const Vec3 right = cam ? Flat(turn * Vec3(1, 0, 0)) : Vec3(0.0f);
    const Vec3 d = NormalizedOrZero(forward * v + right * h);
    // Full speed whatever the deflection; the body never gets a vertical velocity.
    if (rb) rb->velocity = d * speed;
    if (animator) run_.Set(*animator, true);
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
constexpr float kPileHeading = 210.0f;
/// Where a laid coin starts its flight, in the pile's frame.
const Vec3 kFlyInStart{3.0f, 1.4f, 0.0f};
constexpr float kFlyInSeconds = 1.0f;
constexpr double kFlyInGap = 0.05;
constexpr float kArcHeight = 3.0f;
constexpr float kLaunchGap = 0.02f;
/// Drawn offsets of a picked-up coin around `tepe`: -3 to 2.
constexpr int kScatterLo = -3;
constexpr int kScatterHi = 3;
constexpr int kSpinLo = 180;
constexpr int kSpinHi = 360;
const Vec3 kSinkTo{0.0f, -6.0f, 0.0f};
constexpr float kSinkSeconds = 0.3f;
constexpr float kSinkDelay = 0.1f;
constexpr float kShrinkSeconds = 0.5f;
}  // namespace

void PlayerController::CoinGeldi(const Vec3& pos, int paramiktari) {
    // The counters keep every unit; only the lowest piles are drawn, so a spot left uncollected
    // for hours costs no more than a full one.
    if (!coinPileTemplate || paramiktari < 0 || paramiktari >= kMaxVisiblePiles) return;
    GameObject* pile = coinPileTemplate(scene(), pos, Euler(Vec3(0.0f, kPileHeading, 0.0f)));
    if (!pile) return;
    // One trigger per spot: a pile laid on one still lying there gives its coins to that one,
    // so the attendant meets one collider, and the physics one pair, however high the stack.
    GameObject* base = PileAt(pos);
    std::vector<GameObject*> laid;
    for (int k = 0; k < pile->childCount(); ++k)
        laid.push_back(pile->child(k));
    if (base) {
        for (GameObject* coin : laid)
            coin->SetParent(base, false);
        scene().Destroy(pile);
    } else {
        base = pile;
        spotPiles_.push_back({pos, pile->handle()});
    }
    std::vector<Handle<GameObject>> coins;
    for (size_t k = 0; k < laid.size(); ++k) {
        laid[k]->transform().localPosition = CoinPileSlot(static_cast<int>(k), paramiktari);
        coins.push_back(laid[k]->handle());
    }
    StartRoutine(FlyIn(base->handle(), std::move(coins)));
}

GameObject* PlayerController::PileAt(const Vec3& pos) {
    // Spots never move, so their piles are found by the exact place they were laid at.
    std::erase_if(spotPiles_, [](const SpotPile& p) {
        const GameObject* pile = p.pile.get();
        return !pile || pile->destroyPending();
    });
    for (const SpotPile& p : spotPiles_)
        if (p.pos == pos) return p.pile.get();
    return nullptr;
}

// Coins already taken off their pile by a pick-up are left to the pick-up's tweens.
Routine PlayerController::FlyIn(Handle<GameObject> pile, std::vector<Handle<GameObject>> coins) {
    for (const Handle<GameObject>& h : coins) {
        GameObject* coin = h.get();
        if (coin && pile.get() && coin->parent() == pile.get()) {
            const Vec3 target = coin->transform().localPosition;
            coin->transform().localPosition = kFlyInStart;
            coin->SetActive(true);
            StartRoutine(ArcMove(h, target, kFlyInSeconds));
        }
        co_await WaitSeconds{kFlyInGap};
    }
}

Routine PlayerController::ArcMove(Handle<GameObject> coin, Vec3 target, float duration) {
    GameObject* c = coin.get();
    if (!c) co_return;
    const Handle<GameObject> pile = c->parent() ? c->parent()->handle() : Handle<GameObject>{};
    const Vec3 start = c->transform().localPosition;
    float elapsed = 0.0f;
    while (elapsed < duration) {
        c = coin.get();
        if (!c || !pile.get() || c->parent() != pile.get()) co_return;
        const float t = elapsed / duration;
        const Vec3 arc = target + Vec3(0.0f, kArcHeight * Sin(kPi * t), 0.0f);
        c->transform().localPosition = start + std::clamp(t, 0.0f, 1.0f) * (arc - start);
        co_await NextFrame{};
        elapsed += scene().deltaTime();
    }
    c = coin.get();
    if (c && pile.get() && c->parent() == pile.get()) c->transform().localPosition = target;
}

void PlayerController::OnTriggerEnter(Collider& other) {
    GameObject* pile = other.gameObject();
    if (!pile || pile->tag != "coinplane" || !tepe) return;
    CollectPile(pile);
}

void PlayerController::CollectPilesNear(const Vec3& at, float radius) {
    if (!tepe) return;
    std::vector<GameObject*> near;
    for (const SpotPile& p : spotPiles_) {
        GameObject* pile = p.pile.get();
        Vec3 d = p.pos - at;
        d.y = 0.0f;
        if (pile && !pile->destroyPending() && glm::length(d) <= radius) near.push_back(pile);
    }
    for (GameObject* pile : near)
        CollectPile(pile);
}

void PlayerController::CollectPile(GameObject* pile) {
    // Collected once: from its spot or by walking into it, whichever comes first (its
    // destruction waits for the frame's end).
    if (pile->destroyPending()) return;
    std::vector<GameObject*> coins;
    for (int k = 0; k < pile->childCount(); ++k)
        coins.push_back(pile->child(k));
    float delay = 0.0f;
    for (GameObject* coin : coins) {
        coin->SetParent(tepe, true);
        LaunchCoin(coin, delay);
        delay += kLaunchGap;
    }
    // The coins have left it; a pile with none left goes too.
    scene().Destroy(pile);
    if (HapticsOn()) scene().services().device->HapticMedium();
}

void PlayerController::LaunchCoin(GameObject* coin, float delay) {
    Random& random = scene().random();
    const int b = random.Range(kScatterLo, kScatterHi);
    const int c = random.Range(kScatterLo, kScatterHi);
    const int r = random.Range(kSpinLo, kSpinHi);
    TweenEngine& tw = scene().tweens();
    tw.Rotate(coin, Vec3(90.0f, static_cast<float>(r), 0.0f), launchDuration).SetDelay(delay);
    // The tweens are guarded by the coin, so their callbacks never see it destroyed.
    tw.LocalMove(coin, Vec3(static_cast<float>(b), 0.0f, static_cast<float>(c)), launchDuration)
        .SetDelay(delay)
        .OnComplete([this, coin] {
            TweenEngine& t = scene().tweens();
            Sequence& seq = t.CreateSequence();
            seq.Append(t.LocalMove(coin, kSinkTo, kSinkSeconds).SetDelay(kSinkDelay));
            seq.Join(t.Scale(coin, Vec3(0.0f), kShrinkSeconds).OnComplete([this, coin] {
                scene().tweens().Kill(coin);
                scene().Destroy(coin);
            }));
            seq.SetTarget(coin);
            if (HapticsOn()) scene().services().device->HapticLight();
        });
}

bool PlayerController::HapticsOn() const {
    return habtictoggle && habtictoggle->isOn() && scene().services().device;
}

}  // namespace fc
