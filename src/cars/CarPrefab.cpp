/*
 * Builds two kinds of car as trees of scene objects and returns handles to their main behaviours.
 * Both builders create an inactive root, place it, give it a kinematic body and a box, and hang
 * five body models under it from one look table. The customer car is wired in steps: its movement
 * behaviour comes first because the body, sensors and models point back to it, then each model
 * fills its CarProperties. The cap is built after the models, so its nozzle and prompt reach them
 * in a second pass. Materials come from the scene's library by name, so cars share them.
 */
#include "cars/CarPrefab.h"

#include <vector>

#include "cars/CarDetails.h"
#include "cars/CarGovde.h"
#include "cars/CarModels.h"
#include "cars/CarMovement.h"
#include "cars/CarProperties.h"
#include "cars/NpcCarMovement.h"
#include "cars/Onkisim.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEffect.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace fc {

namespace {

struct Paint {
    const char* name;
    Color color;
};

const Paint kPaints[] = {
    {"CarPaint.Red", {0.80f, 0.12f, 0.10f, 1.0f}},
    {"CarPaint.Blue", {0.12f, 0.30f, 0.80f, 1.0f}},
    {"CarPaint.Yellow", {0.95f, 0.78f, 0.15f, 1.0f}},
    {"CarPaint.White", {0.92f, 0.92f, 0.90f, 1.0f}},
    {"CarPaint.Green", {0.20f, 0.60f, 0.30f, 1.0f}},
    {"CarPaint.Black", {0.10f, 0.10f, 0.12f, 1.0f}},
};
const Paint kSteel{"CarPaint.Steel", {0.70f, 0.72f, 0.75f, 1.0f}};
const Paint kTyre{"Car.Tyre", {0.08f, 0.08f, 0.08f, 1.0f}};
const Paint kGlass{"Car.Glass", {0.55f, 0.75f, 0.90f, 1.0f}};
const Paint kConnector{"Car.AirConnector", {0.85f, 0.65f, 0.20f, 1.0f}};

// Looks the material up before creating it, so cars built later reuse the same object; changing
// its colour through one car would show on the others that use it.
Material* Mat(Scene& scene, const Paint& p) {
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    if (Material* m = lib.Find(p.name)) return m;
    return lib.Create(p.name, p.color);
}

std::vector<Material*> Paints(Scene& scene) {
    std::vector<Material*> out;
    for (const Paint& p : kPaints)
        out.push_back(Mat(scene, p));
    return out;
}

GameObject* Child(Scene& scene, GameObject* parent, const std::string& name, const Vec3& local,
                  bool active = true) {
    GameObject* obj = scene.CreateObject(name, parent, active);
    obj->transform().localPosition = local;
    return obj;
}

// Visual proportions of a model; its length follows its body box.
struct ModelLook {
    const char* name;
    CarModel model;
    float cabinHeight;
    bool exhaust;
};

// Both builders rely on the positions in this table: the customer car takes 0 to 4 in order and
// assigns them to named fields, the passing car picks by number. Reordering the rows means
// changing both.
const ModelLook kLooks[] = {
    {"vosvos", CarModel::vosvos, 1.6f, true},
    {"hb", CarModel::hb, 1.4f, true},
    {"sport", CarModel::sport, 0.9f, true},
    {"suv", CarModel::suv, 1.8f, true},
    {"cybertruck", CarModel::cybertruck, 1.3f, false},
};

// The lower shell is returned without a material; the caller sets one directly or passes the
// renderer on together with a paint list. The cabin gets its glass here.
MeshRenderer* AddShell(Scene& scene, GameObject* model, const CarModelDef& entry, float cabin) {
    const Vec3 size(entry.size.x * 0.9f, 1.3f, entry.size.z * 0.95f);
    auto* shell = model->AddComponent<MeshRenderer>(MeshShape::RoundedBox, size, nullptr,
                                                    Vec3(0.0f, 1.2f, entry.center.z));
    // The shell is centred at 1.2 and is 1.3 high, so its top is at 1.85; adding half the cabin
    // height rests the cabin on it. A cabin of 1.6 is centred at 2.65 and reaches 3.45.
    GameObject* top =
        Child(scene, model, "Cabin", Vec3(0.0f, 1.85f + cabin * 0.5f, entry.center.z));
    top->AddComponent<MeshRenderer>(MeshShape::RoundedBox,
                                    Vec3(size.x * 0.8f, cabin, size.z * 0.45f), Mat(scene, kGlass));
    return shell;
}

GameObject* AddSensor(Scene& scene, GameObject* model, const CarModelDef& entry, CarMovement* car) {
    const float front = entry.center.z - entry.size.z * 0.5f;
    // The sensor is 3 deep, so a centre 1.5 ahead makes the trigger begin right at the front face:
    // with the front at -5 it covers z from -8 to -5.
    GameObject* sensor = Child(scene, model, "Sensor", Vec3(0.0f, 1.2f, front - 1.5f));
    auto* box = sensor->AddComponent<BoxCollider>();
    box->isTrigger = true;
    box->size = Vec3(3.0f, 2.0f, 3.0f);
    sensor->AddComponent<Onkisim>()->cm = car;
    return sensor;
}

// The air connector of one tyre valve: hidden until the air hose is put on that wheel. The wheel
// position the car is given is the connector's child, so showing or hiding "the position's
// parent" touches the connector alone.
GameObject* AddValve(Scene& scene, GameObject* model, const std::string& name, const Vec3& at) {
    GameObject* connector = Child(scene, model, "Connector." + name, at, false);
    auto* r = connector->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(0.3f, 0.35f, 0.3f),
                                                    Mat(scene, kConnector));
    r->rotation = Euler(Vec3(0.0f, 0.0f, 90.0f));
    return Child(scene, connector, name, Vec3(0.0f));
}

// Right is -x for a car facing -z.
void AddWheels(Scene& scene, GameObject* model, const CarModelDef& entry, CarProperties* props) {
    // The axles sit 2 units in from each end of the body box: a length of 10 around centre 0 puts
    // them at -3 and 3.
    const float front = entry.center.z - entry.size.z * 0.5f + 2.0f;
    const float rear = entry.center.z + entry.size.z * 0.5f - 2.0f;
    // Front pair first, right before left. CarProperties hands entries 0 and 1 of `teker` to the
    // car as the steered wheels, so this order must hold.
    const Vec3 at[4] = {
        {-2.2f, 0.6f, front}, {2.2f, 0.6f, front}, {-2.2f, 0.6f, rear}, {2.2f, 0.6f, rear}};
    const char* names[4] = {"WheelFR", "WheelFL", "WheelRR", "WheelRL"};
    for (int i = 0; i < 4; ++i) {
        GameObject* w = Child(scene, model, names[i], at[i]);
        auto* r = w->AddComponent<MeshRenderer>(MeshShape::Cylinder, Vec3(1.2f, 0.6f, 1.2f),
                                                Mat(scene, kTyre));
        r->rotation = Euler(Vec3(0.0f, 0.0f, 90.0f));
        props->teker.push_back(w);
    }
    // The valves sit on the outer faces of the tyres.
    props->sagon = AddValve(scene, model, "sagon", at[0] + Vec3(-0.4f, 0.0f, 0.0f));
    props->solon = AddValve(scene, model, "solon", at[1] + Vec3(0.4f, 0.0f, 0.0f));
    props->sagarka = AddValve(scene, model, "sagarka", at[2] + Vec3(-0.4f, 0.0f, 0.0f));
    props->solarka = AddValve(scene, model, "solarka", at[3] + Vec3(0.4f, 0.0f, 0.0f));
}

void AddExhaust(Scene& scene, GameObject* model, const CarModelDef& entry, CarProperties* props) {
    const float rear = entry.center.z + entry.size.z * 0.5f;
    for (int i = 0; i < 2; ++i) {
        GameObject* e = Child(scene, model, i == 0 ? "Exhaust1" : "Exhaust2",
                              Vec3(i == 0 ? -1.2f : 1.2f, 0.5f, rear));
        auto* fx = e->AddComponent<ParticleEffect>();
        fx->velocity = Vec3(0.0f, 0.6f, 1.5f);
        fx->startSize = 0.3f;
        fx->endSize = 0.9f;
        (i == 0 ? props->ps1 : props->ps2) = fx;
    }
}

// Fills one model while it is inactive, so CarProperties::OnEnable finds its paint list and part
// pointers ready when the model is first shown. The cap pointers stay null until MakeCustomerCar
// sets them.
GameObject* AddModel(Scene& scene, GameObject* root, const ModelLook& look, CarMovement* car) {
    const CarModelDef entry = ModelDef(look.model);
    GameObject* model = Child(scene, root, look.name, Vec3(0.0f), false);
    auto* props = model->AddComponent<CarProperties>();
    props->cm = car;
    props->mr = AddShell(scene, model, entry, look.cabinHeight);
    // The electric body keeps one finish; it still has a list so its cap parts are placed.
    props->mats = look.model == CarModel::cybertruck ? std::vector<Material*>{Mat(scene, kSteel)}
                                                     : Paints(scene);
    auto* capsule = model->AddComponent<CapsuleCollider>();
    capsule->radius = entry.size.x * 0.5f;
    capsule->height = entry.size.z;
    capsule->center = entry.center + Vec3(0.0f, 0.5f, 0.0f);
    capsule->SetEnabled(false);  // data for the cloths only; the body box does the physics
    props->onkisim = AddSensor(scene, model, entry, car);
    // Wheels come before the details, which take the filled `teker` list.
    AddWheels(scene, model, entry, props);
    if (look.exhaust) AddExhaust(scene, model, entry, props);
    AddCarDetails(scene, model, look.model, look.cabinHeight, props->teker);
    // Offsets from the cap object, applied in OnEnable because the five models share one nozzle
    // and one prompt. With the cap at (-2.6, 1.8, 1.5), the prompt lands at (-4.1, 0.6, 1.5) from
    // the car's origin.
    props->pompapos = Vec3(0.0f, 0.0f, 0.0f);
    props->yuvarlakpos = Vec3(-1.5f, -1.2f, 0.0f);
    return model;
}

// The cap's children keep the order the services' layout names; they reach them by name.
void AddKapak(Scene& scene, GameObject* root, CarMovement* car) {
    GameObject* kapak = Child(scene, root, "Kapak", Vec3(-2.6f, 1.8f, 1.5f));
    FuelCapParts& p = car->kapakParts;
    // Nozzle, plug and prompt start hidden at the cap's origin. The hose and cable ends are
    // children of the nozzle and the plug, so they follow when these are moved.
    p.nozzle = Child(scene, kapak, "Nozzle", Vec3(0.0f), false);
    p.hoseEnd = Child(scene, p.nozzle, "HoseEnd", Vec3(-0.3f, 0.0f, 0.0f));
    p.plug = Child(scene, kapak, "Plug", Vec3(0.0f), false);
    p.cableEnd = Child(scene, p.plug, "CableEnd", Vec3(-0.3f, 0.0f, 0.0f));
    p.display = Child(scene, kapak, "Progress", Vec3(-1.88f, 4.28f, 2.26f), false);
    auto* gauge = p.display->AddComponent<SpriteRenderer>();
    gauge->sprite = "gauge";
    gauge->size = Vec2(3.0f, 0.5f);
    gauge->overlay = true;
    p.prompt = Child(scene, kapak, "NozzlePrompt", Vec3(0.0f), false);
    car->kapak = kapak;
    car->slider = p.display;
    car->srr = gauge;
}

// The services tint their icon black and flash it to white, so each icon sits on a badge of its
// service's colour that both read against (the badge comes first, so it is drawn below). They
// float above the mood bubble.
void AddIcons(Scene& scene, GameObject* root, CarMovement* car) {
    GameObject* icons = Child(scene, root, "Icons", Vec3(0.0f, 5.8f, 0.0f));
    // The three arrays are read with one index and must stay in step; the icons are appended to
    // `fuelsprite` in the same order: fuel, charge, wash.
    const char* names[3] = {"icon_fuel", "icon_charge", "icon_wash"};
    const char* sprites[3] = {"drop", "bolt", "bubbles"};
    const Color badges[3] = {
        {1.0f, 0.72f, 0.18f, 1.0f}, {0.45f, 0.85f, 0.35f, 1.0f}, {0.40f, 0.75f, 1.0f, 1.0f}};
    for (int i = 0; i < 3; ++i) {
        GameObject* icon = Child(scene, icons, names[i], Vec3(0.0f), false);
        auto* badge = icon->AddComponent<SpriteRenderer>();
        badge->sprite = "disc";
        badge->size = Vec2(2.2f, 2.2f);
        badge->color = badges[i];
        badge->overlay = true;
        auto* sr = icon->AddComponent<SpriteRenderer>();
        sr->sprite = sprites[i];
        sr->size = Vec2(1.6f, 1.6f);
        sr->color = Color{0.0f, 0.0f, 0.0f, 1.0f};
        sr->overlay = true;
        // Only the icon is stored, not its badge, so tinting through this list leaves the badge's
        // colour alone.
        car->fuelsprite.push_back(sr);
    }
}

void AddMoodBubble(Scene& scene, GameObject* root, CarMovement* car) {
    GameObject* bubble = Child(scene, root, "MoodBubble", Vec3(0.0f, 4.4f, 0.0f), false);
    // The face is active under a hidden bubble, so switching the bubble on is enough to show it.
    GameObject* face = Child(scene, bubble, "Face", Vec3(0.0f));
    auto* pt = face->AddComponent<ParticleEffect>();
    pt->velocity = Vec3(0.0f, 0.3f, 0.0f);
    pt->startSize = 1.5f;
    pt->endSize = 1.5f;
    pt->rate = 2.0f;
    pt->overlay = true;
    car->pt = pt;
}

}  // namespace

CustomerCarParts MakeCustomerCar(Scene& scene, GameObject* parent, const Vec3& position,
                                 float heading, const std::string& name) {
    GameObject* root = scene.CreateObject(name, parent, false);
    // The spawner counts colliders whose object is tagged "car", so the solid box on this root
    // goes unnoticed and the Body trigger stands for the whole car.
    root->tag = "cardis";
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles(Vec3(0.0f, heading, 0.0f));
    root->AddComponent<Rigidbody>()->isKinematic = true;
    const CarModelDef first = ModelDef(CarModel::vosvos);
    auto* box = root->AddComponent<BoxCollider>();
    box->center = first.center;
    box->size = first.size;
    auto* car = root->AddComponent<CarMovement>();

    GameObject* bodyObj = Child(scene, root, "Body", Vec3(0.0f));
    bodyObj->tag = "car";
    // The scale stretches the trigger below: 1 x 2 x 1 becomes 5 x 2 x 7.5, and with its centre at
    // 1 it stands on y 0. A child added to this object would be scaled too.
    bodyObj->transform().localScale = Vec3(5.0f, 1.0f, 7.5f);
    auto* trigger = bodyObj->AddComponent<BoxCollider>();
    trigger->isTrigger = true;
    trigger->center = Vec3(0.0f, 1.0f, 0.0f);
    trigger->size = Vec3(1.0f, 2.0f, 1.0f);
    auto* body = bodyObj->AddComponent<CarGovde>();
    body->cm = car;
    car->cg = body;

    GameObject* models[5] = {};
    for (int i = 0; i < 5; ++i)
        models[i] = AddModel(scene, root, kLooks[i], car);
    AddKapak(scene, root, car);
    // The cap has to follow the models to keep the documented child order, so its nozzle and
    // prompt can only be filled in here, while the models are still hidden.
    for (GameObject* model : models) {
        auto* props = model->GetComponent<CarProperties>();
        props->pompaucu = car->kapakParts.nozzle;
        props->yuvarlak = car->kapakParts.prompt;
    }
    car->vosvos = models[0];
    car->hb = models[1];
    car->sport = models[2];
    car->suv = models[3];
    car->cybertruck = models[4];
    AddIcons(scene, root, car);
    AddMoodBubble(scene, root, car);
    return {root, car, body};
}

PassingCarParts MakePassingCar(Scene& scene, GameObject* parent, const Vec3& position,
                               float heading, const std::string& name) {
    GameObject* root = scene.CreateObject(name, parent, false);
    // There is no separate body object here: the root's own box is what the spawn point
    // recognises.
    root->tag = "car";
    root->transform().SetPosition(position);
    root->transform().SetEulerAngles(Vec3(0.0f, heading, 0.0f));
    root->AddComponent<Rigidbody>()->isKinematic = true;
    auto* box = root->AddComponent<BoxCollider>();
    box->center = Vec3(0.0f, 1.5f, 0.0f);
    box->size = Vec3(5.0f, 1.83f, 10.0f);
    auto* npc = root->AddComponent<NpcCarMovement>();
    // Gives the child order vosvos, cybertruck, sport, suv, hb; `models` and `shells` below follow
    // these positions, not those of the look table.
    const ModelLook* order[5] = {&kLooks[0], &kLooks[4], &kLooks[2], &kLooks[3], &kLooks[1]};
    MeshRenderer* shells[5] = {};
    GameObject* models[5] = {};
    for (int i = 0; i < 5; ++i) {
        models[i] = Child(scene, root, order[i]->name, Vec3(0.0f), false);
        shells[i] = AddShell(scene, models[i], ModelDef(order[i]->model), order[i]->cabinHeight);
    }
    // The cybertruck's renderer is not handed to the movement behaviour, so its finish is set
    // here.
    shells[1]->material = Mat(scene, kSteel);
    npc->vosvos = models[0];
    npc->cybertruck = models[1];
    npc->sport = models[2];
    npc->suv = models[3];
    npc->hb = models[4];
    npc->mr = shells[0];
    npc->sportmr = shells[2];
    npc->suvmr = shells[3];
    npc->hbmr = shells[4];
    npc->mats = npc->sportmats = npc->suvmats = npc->hbmats = Paints(scene);
    return {root, npc};
}

}  // namespace fc
