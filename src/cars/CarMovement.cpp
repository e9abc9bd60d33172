#include "cars/CarMovement.h"

#include "cars/CarGovde.h"
#include "cars/ClothCollider.h"
#include "cars/HeadingStep.h"
#include "cars/MarkerTag.h"
#include "cars/RotationChain.h"
#include "cars/ServiceKind.h"
#include "core/GameManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "service/benzin.h"

namespace fc {

namespace {

constexpr float kCruise = -10.0f;
constexpr float kSlowCruise = -5.0f;
// Speed change per second of the decay when stopped, the ramp, and the slow-lane creep.
constexpr float kStopDecay = 5.0f;
constexpr float kRampRate = 5.0f;
constexpr float kCreepRate = 4.0f;
// Wheels point this far off the car's target heading, and turn at most this fast.
constexpr float kWheelOffset = 150.0f;
constexpr float kWheelRate = 100.0f;
// Turn factor of the drive from the entrance into a slot.
constexpr float kSlotHeadingFactor = -5.0f;

void Play(ParticleEffect* a, ParticleEffect* b) {
    if (a) a->Play();
    if (b) b->Play();
}

void Stop(ParticleEffect* a, ParticleEffect* b) {
    if (a) a->Stop();
    if (b) b->Stop();
}

// Rebuilt in place every frame a car searches: its storage stays.
void RebuildOpen(const std::vector<fc::benzin*>& all, std::vector<fc::benzin*>& open) {
    open.clear();
    for (fc::benzin* s : all)
        if (s && s->enabled()) open.push_back(s);
}

// The gauge's fill property, spelt once rather than every frame.
const std::string kFillName = SpriteRenderer::kFillProperty;

// Local scale of the body (child 0) for every model.
const Vec3 kBodyScale(5.0f, 1.0f, 7.5f);

}  // namespace

void CarMovement::OnLoad() {
    sira = gameObject()->siblingIndex();
}

void CarMovement::Start() {
    fillAmount = 0.0f;
    startpos = transform().position();
}

void CarMovement::Update(float dt) {
    UpdateGauge();
    if (hareketsiz) {
        if (ps1 && !onudolu) Stop(ps1, ps2);
        if (moveSpeed < 0.0f) moveSpeed += kStopDecay * dt;
    }
    if (yavaslayacak && !onudolu && !hareketsiz && moveSpeed < 0.0f) moveSpeed += kCreepRate * dt;
    if (!hareketsiz) drive_.On(*gameObject(), moveSpeed * dt);
    Ramp(dt);
    // Most cars are at no marker or stand: that is told here, without the call.
    if (aa && !hareketsiz && !onudolu && MarkerTurns(dt)) return;
    if (aa && IsMarkerTag(aa->tag, MarkerTag::benzingiris) && SearchSlot()) return;
    if (benzinlikbuldu && !hareketsiz && !onudolu) {
        const bool turned = StepHeading(moveSpeed * kSlotHeadingFactor * dt);
        SteerWheels(dt, turned);
        if (HeadingReached(WorldHeading(turned), targetRotationY)) aa = nullptr;
    }
}

void CarMovement::UpdateGauge() {
    if (!slider || !slider->activeInHierarchy()) return;
    if (cam) gaugeFacing_.Face(*slider, cam->transform().position());
    if (srr) srr->SetFloat(kFillName, fillAmount);
}

void CarMovement::Ramp(float dt) {
    if (!hareketlenicek) return;
    if (ps1) Play(ps1, ps2);
    const float cruise = yavaslayacak ? kSlowCruise : kCruise;
    if (moveSpeed > cruise) moveSpeed -= kRampRate * dt;
    if (moveSpeed <= cruise) hareketlenicek = false;
}

bool CarMovement::MarkerTurns(float dt) {
    GameObject* marker = aa;
    const bool slotMarkers = cg != nullptr;
    if (IsMarkerTag(marker->tag, MarkerTag::sagadonus) && TurnCase(rotatespeed, true, dt))
        return true;
    if (IsMarkerTag(marker->tag, MarkerTag::soladonus) && TurnCase(rotatespeed, true, dt))
        return true;
    if (!slotMarkers) return false;
    if (marker == cg->pompagiris && TurnCase(rotatespeed2, true, dt)) return true;
    if (marker == cg->pompadonus && TurnCase(rotatespeed2, true, dt)) return true;
    if (marker == cg->popmacikis && TurnCase(rotatespeed2, true, dt)) return true;
    // A tyre customer backs past this marker: its wheels stay as they are.
    if (marker == cg->yoladonus && TurnCase(rotatespeed2, yikaticak != ServiceKind::Tyre, dt))
        return true;
    return false;
}

bool CarMovement::TurnCase(float factor, bool steerWheels, float dt) {
    const bool turned = StepHeading(moveSpeed * factor * dt);
    if (steerWheels) SteerWheels(dt, turned);
    if (!HeadingReached(WorldHeading(turned), targetRotationY)) return false;
    aa = nullptr;
    return true;
}

void CarMovement::SteerWheels(float dt, bool carTurned) {
    steer_.Step(teker1, teker2, targetRotationY - kWheelOffset, kWheelRate * dt, carTurned);
}

bool CarMovement::StepHeading(float maxStep) {
    Quat& q = transform().localRotation;
    // A function of the local rotation, the target and the step alone (as the wheels' step).
    // Standing still, a step of another size that lands the heading where the one at rest did
    // builds the very same rotation again (a creeping or slowing car changes its step
    // every frame).
    if (headingRest_ && SameBits(q, restRotation_) && SameBits(targetRotationY, restTarget_) &&
        (SameBits(maxStep, restStep_) ||
         SameBits(HeadingStep(restFrom_, targetRotationY, maxStep), restTo_)))
        return false;
    const Quat before = q;
    // The local angles read once, for the heading and for the two kept as they are.
    Vec3 e = transform().localEulerAngles();
    restFrom_ = e.y;
    e.y = HeadingStep(e.y, targetRotationY, maxStep);
    restTo_ = e.y;
    transform().SetLocalEulerAngles(e);
    headingRest_ = SameBits(before, q);
    restRotation_ = q;
    restStep_ = maxStep;
    restTarget_ = targetRotationY;
    return !headingRest_;
}

float CarMovement::WorldHeading(bool carTurned) {
    // The world angles come from the chain's rotations alone; a car that has just turned has
    // changed them.
    if (carTurned || !yawChain_.Same(gameObject())) {
        yaw_ = HeadingOf(transform().rotation());
        yawChain_.Take(gameObject());
    }
    return yaw_;
}

void CarMovement::UpdateEnabledScripts() {
    RebuildOpen(benzin, enabledScripts);
}

void CarMovement::LiftEnabledScripts() {
    RebuildOpen(lift, lifts);
}

void CarMovement::UpdateElektrikliScripts() {
    RebuildOpen(elektrikli, elektrikliScripts);
}

bool CarMovement::SearchSlot() {
    const std::vector<fc::benzin*>* open = &enabledScripts;
    if (yikaticak == ServiceKind::Electric) {
        UpdateElektrikliScripts();
        open = &elektrikliScripts;
    } else if (yikaticak == ServiceKind::Tyre) {
        LiftEnabledScripts();
        open = &lifts;
    } else {
        UpdateEnabledScripts();
    }
    // Off while waiting, so the attendant can stand in front of the first car of the line.
    if (onkisim) onkisim->SetActive(false);
    for (fc::benzin* slot : *open) {
        if (!((slot->car == nullptr || !slot->dolu) && !benzinlikbuldu)) continue;
        hedef = slot;
        slot->car = gameObject();
        if (cg) {
            cg->istasyon = slot->gameObject();
            cg->girisyeri = slot->girisyeri;
            cg->pompagiris = slot->pompagiris;
            cg->pompadonus = slot->pompadonus;
        }
        hareketsiz = false;
        hareketlenicek = true;
        if (onkisim) onkisim->SetActive(true);
        slot->dolu = true;
        benzinlikbuldu = true;
        aa = nullptr;
        return true;
    }
    return false;
}

void CarMovement::OnEnable() {
    ++trip;
    if (pt && pt->gameObject()->parent()) pt->gameObject()->parent()->SetActive(false);
    ShuffleArray(benzin);
    moveSpeed = kCruise;
    yikaticak = DrawKind();
    hedef = nullptr;
    if (cg) {
        cg->popmacikis = nullptr;
        // A mood clock may still have marked the previous customer angry after it paid; a new
        // customer starts content, or it would hand half its fare to the penalty fund.
        cg->anger = 0;
    }
    ChooseModel();
    benzinlikbuldu = false;
}

ServiceKind CarMovement::DrawKind() {
    const int level = gm ? gm->level : 0;
    // Asked with 1 up to level 11 and 2 from 12; both mean "an electric customer exists".
    const bool electric = ElektrikliVar(level >= 12 ? 2 : 1);
    return DrawServiceKind(level, LastikVar(), YikatanVar(), electric, scene().random());
}

void CarMovement::ChooseModel() {
    if (yikaticak == ServiceKind::Electric) {
        SetupModel(CarModel::cybertruck);
        return;
    }
    if (yikaticak == ServiceKind::Tyre || yikaticak == ServiceKind::Wash) {
        SetupModel(static_cast<CarModel>(scene().random().Range(0, 5)));
        ClothCollider();
        return;
    }
    const bool vip = viptime != 0;
    if (scene().random().Range(0, 2) == 0) {
        SetupModel(vip ? CarModel::sport : CarModel::vosvos);
        return;
    }
    SetupModel(vip ? CarModel::suv : CarModel::hb);
    if (vip) {
        rotatespeed = kLuxurySuvRotatespeed;
        rotatespeed2 = kLuxurySuvRotatespeed2;
    }
}

GameObject* CarMovement::ModelObject(CarModel m) const {
    switch (m) {
        case CarModel::vosvos:
            return vosvos;
        case CarModel::hb:
            return hb;
        case CarModel::sport:
            return sport;
        case CarModel::suv:
            return suv;
        case CarModel::cybertruck:
            return cybertruck;
    }
    return nullptr;
}

void CarMovement::SetupModel(CarModel m) {
    GameObject* chosen = ModelObject(m);
    // Hide the others first, so the chosen model's parts are the last ones handed over.
    for (GameObject* model : {vosvos, cybertruck, hb, sport, suv})
        if (model && model != chosen) model->SetActive(false);
    if (chosen) {
        chosen->SetActive(true);
        cc = chosen->GetComponent<CapsuleCollider>();
    }
    if (GameObject* body = gameObject()->child(0)) body->transform().localScale = kBodyScale;
    const CarModelDef entry = ModelDef(m);
    if (auto* box = gameObject()->GetComponent<BoxCollider>()) {
        box->center = entry.center;
        box->size = entry.size;
    }
    carturu = entry.carturu;
    rotatespeed = entry.rotatespeed;
    rotatespeed2 = entry.rotatespeed2;
}

bool CarMovement::LastikVar() const {
    for (const CarMovement* car : cm)
        if (car && car->yikaticak == ServiceKind::Tyre) return true;
    return false;
}

bool CarMovement::YikatanVar() const {
    int washers = 0;
    for (const CarMovement* car : cm)
        if (car && car->yikaticak == ServiceKind::Wash && ++washers >= 2) return true;
    return false;
}

bool CarMovement::ElektrikliVar(int count) const {
    for (const CarMovement* car : cm)
        if (car && car->yikaticak == ServiceKind::Electric && ++count > 1) return true;
    return false;
}

void CarMovement::ShuffleArray(std::vector<fc::benzin*>& array) {
    for (int i = static_cast<int>(array.size()) - 1; i >= 1; --i) {
        const int j = scene().random().Range(0, i + 1);
        std::swap(array[static_cast<size_t>(i)], array[static_cast<size_t>(j)]);
    }
}

void CarMovement::ClothCollider() {
    for (Cloth* c : cloth)
        if (c) RegisterCapsule(*c, sira, cc);
}

}  // namespace fc
