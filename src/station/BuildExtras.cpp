// The rest of the station: the cash-desk group with its reward behaviours, the music, the
// tutorial arrow over the first pump and the station cat with its walk.

#include <string>
#include <vector>

#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/GameReward.h"
#include "core/kasa.h"
#include "platform/render/MusicSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "service/kedi.h"
#include "station/AreaModel.h"
#include "station/BuildHelpers.h"
#include "station/CatGait.h"
#include "station/Station.h"
#include "station/StationParts.h"

namespace fc::station {

namespace {

constexpr float kDeskSize = 3.0f;
constexpr float kArrowHeight = 4.5f;

void BuildCashDesks(Scene& scene, Station& st) {
    // The group starts hidden: the first rewarded ad that loads shows it.
    GameObject* group = scene.CreateObject("CashDesks", nullptr, false);
    GameReward* reward = group->AddComponent<GameReward>();
    reward->earnmoney = group;
    reward->uis = st.ui.ui;
    reward->gm = st.gm;
    GameObject* popup = st.ui.earnMoney;
    reward->rewardcointext = st.ui.rewardAmount;
    if (st.ui.watchReward) BindWatchControl(*st.ui.watchReward, *st.ads);
    int i = 0;
    for (const Vec3& at : st.data.cashDesks) {
        GameObject* desk = PlaceAt(scene, group, "CashDesk" + std::to_string(++i), at, 0.0f, false);
        AddPart(scene, desk, "Body", MeshShape::RoundedBox, Vec3(kDeskSize, 1.2f, kDeskSize),
                Look::CashDesk, Vec3(0.0f, 0.8f, 0.0f));  // child 0
        AddTrigger(desk, Vec3(kDeskSize, 2.0f, kDeskSize), Vec3(0.0f, 1.0f, 0.0f));
        auto* k = desk->AddComponent<kasa>();
        k->earnmoneyui = popup;
        k->uis = st.ui.ui;
    }
    st.cashDesks = reward;
}

// A ginger tabby a player can pick out from the camera's height: a long body with a pale belly
// and dark stripes on its back, four legs, a round head with pointed ears, a pale muzzle and
// dark eyes and nose, and a tail curled up. It faces its own -z; `kedi` turns it to its target
// and walks it there, and the gait swings its legs and tail meanwhile.
std::vector<PartShape> CatBody() {
    std::vector<PartShape> out = {
        {MeshShape::Sphere, Vec3(0.72f, 0.62f, 1.5f), Look::Cat, Vec3(0.0f, 0.78f, 0.0f)},
        {MeshShape::Sphere, Vec3(0.56f, 0.44f, 1.1f), Look::CatPale, Vec3(0.0f, 0.62f, -0.1f)},
        {MeshShape::Sphere, Vec3(0.64f), Look::Cat, Vec3(0.0f, 1.12f, -0.82f)},
        {MeshShape::Sphere, Vec3(0.34f, 0.22f, 0.24f), Look::CatPale, Vec3(0.0f, 1.02f, -1.1f)},
        {MeshShape::Box, Vec3(0.1f, 0.07f, 0.06f), Look::CatFace, Vec3(0.0f, 1.1f, -1.22f)},
    };
    for (float side : {-1.0f, 1.0f}) {
        out.push_back({MeshShape::Cone, Vec3(0.22f, 0.32f, 0.16f), Look::Cat,
                       Vec3(side * 0.18f, 1.48f, -0.8f), Vec3(0.0f, 0.0f, -side * 12.0f)});
        out.push_back({MeshShape::Sphere, Vec3(0.09f, 0.11f, 0.06f), Look::CatFace,
                       Vec3(side * 0.14f, 1.2f, -1.12f)});
    }
    for (float z : {-0.35f, 0.0f, 0.35f})
        out.push_back(
            {MeshShape::Sphere, Vec3(0.68f, 0.2f, 0.14f), Look::CatStripe, Vec3(0.0f, 0.98f, z)});
    return out;
}

GameObject* CatLeg(Scene& scene, GameObject* cat, float x, float z) {
    GameObject* hip = scene.CreateObject("Leg", cat);
    hip->transform().localPosition = Vec3(x, 0.62f, z);
    AddShape(scene, hip, MeshShape::Cylinder, Vec3(0.21f, 0.56f, 0.21f), Look::Cat,
             Vec3(0.0f, -0.3f, 0.0f));
    AddShape(scene, hip, MeshShape::Sphere, Vec3(0.2f, 0.12f, 0.24f), Look::CatPale,
             Vec3(0.0f, -0.57f, -0.03f));
    return hip;
}

GameObject* CatTail(Scene& scene, GameObject* cat) {
    GameObject* tail = scene.CreateObject("Tail", cat);
    tail->transform().localPosition = Vec3(0.0f, 0.9f, 0.7f);
    const std::vector<PartShape> shapes = {
        {MeshShape::Cylinder, Vec3(0.15f, 0.6f, 0.15f), Look::Cat, Vec3(0.0f, 0.2f, 0.22f),
         Vec3(50.0f, 0.0f, 0.0f)},
        {MeshShape::Cylinder, Vec3(0.14f, 0.55f, 0.14f), Look::Cat, Vec3(0.0f, 0.62f, 0.42f),
         Vec3(-10.0f, 0.0f, 0.0f)},
        {MeshShape::Sphere, Vec3(0.16f), Look::CatStripe, Vec3(0.0f, 0.9f, 0.38f)},
    };
    AddShapes(scene, tail, shapes);
    return tail;
}

void BuildCat(Scene& scene, Station& st) {
    GameObject* cat = PlaceAt(scene, nullptr, "Cat", st.data.cat, 0.0f);
    AddShapes(scene, cat, CatBody());
    auto* gait = cat->AddComponent<CatGait>();
    gait->legs = {CatLeg(scene, cat, -0.2f, -0.5f), CatLeg(scene, cat, 0.2f, -0.5f),
                  CatLeg(scene, cat, -0.2f, 0.45f), CatLeg(scene, cat, 0.2f, 0.45f)};
    gait->tail = CatTail(scene, cat);
    GameObject* target = PlaceAt(scene, nullptr, "CatTarget", st.data.catTarget, 0.0f);
    st.cat = cat->AddComponent<kedi>();
    st.cat->hedef = &target->transform();
}

// The music loop plays while this object is active; the settings' music switch turns it off. It
// starts inactive: the loading screen starts it when it goes.
void BuildMusic(Scene& scene, Station& st) {
    st.music = scene.CreateObject("Music", nullptr, false);
    st.music->AddComponent<MusicSource>();
}

}  // namespace

void BuildExtras(Scene& scene, Station& st) {
    BuildCashDesks(scene, st);
    BuildMusic(scene, st);
    BuildCat(scene, st);
    // The tutorial arrow points at the first pump's zone until the first nozzle is taken.
    if (GameObject* arrow = st.gm->arrow)
        if (GameObject* zone = st.slots[0].interact)
            arrow->transform().SetPosition(zone->transform().position() +
                                           Vec3(0.0f, kArrowHeight, 0.0f));
}

}  // namespace fc::station
