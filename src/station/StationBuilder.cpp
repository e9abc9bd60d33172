/*
 * Turns a station description into live scene objects by running the part builders in a fixed
 * order on one `Station`, then joins their results with plain pointers and button callbacks. The
 * path overload reads the file first and hands the data to the other overload, so both end in the
 * same build. The wiring steps follow most pointers without a null check, so each must run after
 * the builders that fill the fields it reads.
 */
#include <memory>

#include "cars/BenzinlikAc.h"
#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "core/takecoin.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "service/Wash.h"
#include "service/WashButton.h"
#include "service/WashOnay.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "station/MenuParts.h"
#include "station/Station.h"
#include "station/StationParts.h"
#include "ui/CoinAnimParent.h"
#include "ui/CurvedMotionExample.h"
#include "ui/LanguageManager.h"

namespace fc {

namespace {

// The rewarded ad that pays the penalty fund out.
constexpr int kFundReward = 4;

// The interface and the game state meet here, once both exist.
void WireInterface(Station& st) {
    GameManager& gm = *st.gm;
    StationInterface& ui = st.ui;
    gm.cointext = ui.coins;
    gm.angertext = ui.fund;
    gm.timerText = ui.countdown;
    gm.fon = ui.fundPopup;
    gm.kazananger = ui.fundAmount;
    AdManager* ads = st.ads;
    ui.countdownButton->interactable = false;
    ui.countdownButton->onClick.push_back([ads] { ads->ShowRewardedAd(kFundReward); });
    // `gm` is itself a reference, so this capture binds to the game manager and not to a local;
    // the callback outlives this function but needs the manager to stay alive.
    ui.fundOpen->onClick.push_back([&gm] { gm.OnClick_Punish(); });
    ui.fundClose->onClick.push_back([&gm] { gm.OnClick_Close(); });
    for (const auto& fx : ui.coinEffects->gameObject()->children())
        if (auto* effect = fx->GetComponent<CurvedMotionExample>()) effect->manager = st.gm;
    st.language->texts = ui.texts;
}

// Each pump knows the pump worker nearest to it (the one that may have chosen it), and each pump
// worker's targets are the zones of the pumps it has so, in slot order: the pumps are shared out
// between the workers by where they stand. The washer serves the two wash prompts.
void WireWorkers(Station& st) {
    for (StationSlot& s : st.slots) {
        if (!s.pump) continue;
        // The strict comparison below gives a tie to the worker listed first. With pump workers at
        // distances 12 and 9, the first sets `best` to 12 and the second replaces it with 9.
        float best = 1e9f;
        for (const StationWorker& w : st.workers) {
            if (w.role != "pompaci") continue;
            const float d =
                glm::distance(w.root->transform().position(), s.root->transform().position());
            if (d < best) {
                best = d;
                s.pump->aiscript = w.ai;
            }
        }
        // Done after the search has settled, so the zone goes to the final choice and not to every
        // worker that was nearest for a moment.
        if (s.pump->aiscript && s.interact)
            s.pump->aiscript->targets.push_back(&s.interact->transform());
    }
    StationWash& wash = st.wash;
    for (const StationWorker& w : st.workers) {
        // Set before the role test because workers of both roles need the camera.
        w.ai->cam = st.attendant.camera ? st.attendant.camera->gameObject() : nullptr;
        if (w.role != "yikamaci") continue;
        // If the file lists several washers, these three fields keep the last one, while each
        // washer still gets both prompts as targets.
        wash.onay->ais = w.ai;
        wash.wash->ais = w.ai;
        wash.buttonZone->ais = w.ai;
        w.ai->targets = {&wash.confirmPrompt->transform(), &wash.buttonPrompt->transform()};
    }
}

// Hands the interface's parts to the services and the save manager. It reads slots, wash and
// zones, so all three must be built first; optional parts such as the pump and the fuel point are
// tested, the others are not.
void WireServices(Station& st) {
    for (StationSlot& s : st.slots) {
        s.coins->coinAnimParent = st.ui.coinEffects;
        if (s.pump) s.pump->habtictoggle = st.ui.haptics;
        if (s.fuelPoint)
            if (auto* fuel = s.fuelPoint->GetComponent<Fuel>()) fuel->habtictoggle = st.ui.haptics;
    }
    st.wash.coins->coinAnimParent = st.ui.coinEffects;
    st.wash.buttonZone->habtictoggle = st.ui.haptics;
    st.save->benzin = st.SlotBehaviours();
    st.save->wash = st.wash.wash;
    for (StationZone& z : st.zones)
        st.language->text.push_back(z.title);
    for (StationZone& z : st.zones)
        z.ac->rateusbutton = st.ui.rateUsButton;
}

// Areas below the start level are built open: their scenery shown and their slots taking cars.
void OpenBoughtAreas(Station& st) {
    // A start level of 3 opens zones 0, 1 and 2. The second bound protects the index when the data
    // holds a higher level than there are zones.
    for (int i = 0; i < st.data.startLevel && i < static_cast<int>(st.zones.size()); ++i) {
        StationZone& z = st.zones[static_cast<size_t>(i)];
        if (z.area) ShowAreaOpen(z.area, z.ac->meshParts);
        if (z.slot) z.slot->SetEnabled(true);
    }
}

}  // namespace

// Keeps the position of every slot, so index i here is `slots[i]`.
std::vector<fc::benzin*> Station::SlotBehaviours() const {
    std::vector<fc::benzin*> out;
    for (const StationSlot& s : slots)
        out.push_back(s.slot);
    return out;
}

std::vector<fc::benzin*> Station::SlotsOf(SlotKind kind) const {
    std::vector<fc::benzin*> out;
    for (const StationSlot& s : slots)
        if (s.kind == kind) out.push_back(s.slot);
    return out;
}

std::unique_ptr<Station> BuildStation(Scene& scene, const StationData& data,
                                      const StationOptions& options) {
    auto st = std::make_unique<Station>();
    st->data = data;
    st->physics = scene.AddSystem(std::make_unique<PhysicsWorld>());
    station::BuildGround(scene, *st, options);
    station::BuildRoadMarkers(scene, *st);
    station::BuildInterface(scene, *st);
    station::BuildCore(scene, *st, options);
    // Needs the interface and the core objects, which the two calls above supply.
    WireInterface(*st);
    station::BuildSlots(scene, *st);
    station::BuildWash(scene, *st);
    station::BuildZones(scene, *st);
    station::BuildCars(scene, *st);
    station::BuildExtras(scene, *st);
    station::BuildDevices(scene, *st);
    station::BuildLift(scene, *st);
    station::BuildHints(scene, *st);
    station::BuildProps(scene, *st);
    WireServices(*st);
    WireWorkers(*st);
    station::WireMenus(*st);
    station::AssignLayers(*st);
    OpenBoughtAreas(*st);
    return st;
}

StationOptions StationOptionsAt(const std::string& root) {
    StationOptions o;
    o.dataPath = root + "/station.json";
    o.navMeshPath = root + "/station.navmesh";
    o.languageDir = root + "/languages";
    return o;
}

std::unique_ptr<Station> BuildStation(Scene& scene, const StationOptions& options,
                                      std::string* error) {
    StationData data;
    std::string why;
    // On failure nothing has been added to the scene yet; the reason is logged even when the
    // caller passes no `error`.
    if (!LoadStationData(options.dataPath, data, why)) {
        scene.services().log->Error("Station: " + why);
        if (error) *error = why;
        return nullptr;
    }
    return BuildStation(scene, data, options);
}

}  // namespace fc
