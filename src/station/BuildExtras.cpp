// The rest of the station: the cash-desk group with its reward behaviours, the music, the
// tutorial arrow over the first pump and the station cat with its walk.

#include <string>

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
#include "station/BuildHelpers.h"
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

// A cat a player can pick out from the camera's height: body, head with ears, a raised tail. It
// faces its own -z; `kedi` walks it to its target.
void BuildCat(Scene& scene, Station& st) {
    GameObject* cat = PlaceAt(scene, nullptr, "Cat", st.data.cat, 0.0f);
    AddPart(scene, cat, "Body", MeshShape::Capsule, Vec3(0.7f, 0.6f, 1.5f), Look::Cat,
            Vec3(0.0f, 0.45f, 0.0f));
    GameObject* head = AddPart(scene, cat, "Head", MeshShape::Sphere, Vec3(0.6f), Look::Cat,
                               Vec3(0.0f, 0.85f, -0.8f));
    for (float side : {-1.0f, 1.0f})
        AddPart(scene, head, side < 0 ? "EarLeft" : "EarRight", MeshShape::Cone,
                Vec3(0.2f, 0.3f, 0.2f), Look::Cat, Vec3(side * 0.17f, 0.32f, 0.0f));
    GameObject* tail = AddPart(scene, cat, "Tail", MeshShape::Cylinder, Vec3(0.15f, 0.9f, 0.15f),
                               Look::Cat, Vec3(0.0f, 0.9f, 0.8f));
    tail->transform().localRotation = Euler(Vec3(25.0f, 0.0f, 0.0f));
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
