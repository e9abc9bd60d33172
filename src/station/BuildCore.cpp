// The behaviours without a place of their own (game state, save file, ads, localisation) and the
// attendant with the camera rig.

#include "core/AdManager.h"
#include "core/AttendantPrefab.h"
#include "core/CoinPilePrefab.h"
#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "core/PlayerController.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "station/BuildFigure.h"
#include "station/BuildHelpers.h"
#include "station/Station.h"
#include "station/StationFonts.h"
#include "station/StationParts.h"
#include "ui/LanguageManager.h"

namespace fc::station {

namespace {

// Just over the pads and coin spots, which lie a few hundredths above the ground.
constexpr float kRingHeight = 0.08f;
constexpr float kRingSize = 1.7f;

// A ring on the ground round the attendant's feet: where the attendant meets pads and zones
// reads at a glance, which a figure standing just in front of a pad does not.
void AddGroundRing(Scene& scene, GameObject* root) {
    GameObject* ring = scene.CreateObject("GroundRing", root);
    ring->transform().localPosition = Vec3(0.0f, kRingHeight, 0.0f);
    ring->transform().SetLocalEulerAngles(Vec3(90.0f, 0.0f, 0.0f));  // lying flat
    auto* sprite = ring->AddComponent<SpriteRenderer>();
    sprite->sprite = "ring";
    sprite->faceCamera = false;
    sprite->size = Vec2(kRingSize);
    sprite->material = LookMaterial(scene, Look::Ring);
}

void BuildAttendant(Scene& scene, Station& st) {
    const AttendantDef& a = st.data.attendant;
    AttendantSettings s;
    s.position = a.position;
    s.speed = a.speed;
    s.kamerasagsol = a.kamerasagsol;
    s.kamerayuksekligi = a.kamerayuksekligi;
    s.kamerauzaklik = a.kamerauzaklik;
    s.kameraninbaktigiyukseklik = a.kameraninbaktigiyukseklik;
    s.fieldOfView = a.fieldOfView;
    st.attendant = MakeAttendant(scene, st.ui.joystick, s);
    PlayerController& pc = *st.attendant.controller;
    pc.coinPileTemplate = MakeCoinPile;
    pc.gm = st.gm;
    pc.savemanager = st.save;
    pc.habtictoggle = st.ui.haptics;
    // A figure to look at: the body model carries it and turns with the walking direction.
    AddFigure(scene, st.attendant.model, st.attendant.animator, FigureLooks{});
    AddGroundRing(scene, st.attendant.root);
}

void BuildGameState(Scene& scene, Station& st) {
    GameObject* obj = scene.CreateObject("GameState");
    st.gm = obj->AddComponent<GameManager>();
    st.gm->level = st.data.startLevel;
    st.gm->elektriklisure = st.data.elektriklisure;
    st.gm->countdownTime = st.data.countdownTime;
    // The pump tutorial arrow, shown over a pump until the first nozzle is taken.
    GameObject* arrow = scene.CreateObject("TutorialArrow", nullptr, false);
    arrow
        ->AddComponent<MeshRenderer>(MeshShape::Cone, Vec3(1.2f, 1.6f, 1.2f),
                                     LookMaterial(scene, Look::Arrow))
        ->rotation = Euler(Vec3(180.0f, 0.0f, 0.0f));
    st.gm->arrow = arrow;
}

}  // namespace

void BuildCore(Scene& scene, Station& st, const StationOptions& options) {
    BuildGameState(scene, st);
    GameObject* services = scene.CreateObject("Services");
    st.save = services->AddComponent<LocalSaveManager>();
    st.ads = services->AddComponent<AdManager>();
    st.language = services->AddComponent<LanguageManager>();
    if (options.language) st.language->languageOverride = *options.language;
    st.language->languageDir = options.languageDir;
    StationFonts& fonts = StationFonts::Of(scene);
    st.language->latin = fonts.fonts.latin;
    st.language->kiril = fonts.fonts.kiril;
    st.language->arabic = fonts.fonts.arabic;
    st.gm->ad = st.ads;
    st.gm->lm = st.language;
    BuildAttendant(scene, st);
    st.gm->playerController = st.attendant.controller;
    st.gm->cameraa = st.attendant.cameraRig;
    st.gm->cameraHolder = st.attendant.cameraHolder;
    st.save->playerController = st.attendant.controller;
    st.save->gameManager = st.gm;
}

}  // namespace fc::station
