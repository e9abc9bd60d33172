#pragma once
/// The game scene of the station, built from data/station.json: the road with its route markers
/// and spawners, the nine service slots in save order, the wash, the thirteen expansion zones
/// under the game state, the attendant with the camera, the behaviours without a place of their
/// own, and the interface labels. `Station` keeps typed pointers to all of it for the app, the
/// tests and the autopilot; the scene owns the objects.
///
///   StationOptions options;                 // data/station.json, device language
///   auto station = BuildStation(scene, options, &error);
///   scene.Begin();                          // left to the caller

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cars/CarPrefab.h"
#include "core/AttendantPrefab.h"
#include "station/AreaModel.h"
#include "station/StationData.h"

#ifndef FORECOURT_DATA_DIR
#define FORECOURT_DATA_DIR "data"
#endif

namespace fc {

class AdManager;
class AirMachine;
class AnalyticsBootstrap;
class Animator;
class BenzinlikAc;
class Button;
class CamSettings;
class CarSpawner;
class CoinAnimParent;
class RectTransform;
class GameManager;
class GameObject;
class GameReward;
class Image;
class InteractPomp;
class Joystick;
class Label;
class LanguageManager;
class LiftInteract;
class LocalSaveManager;
class Loading;
class MultiObjectMarker;
class NotificationmanagerA;
class NavSystem;
class ParticleEffect;
class PhysicsWorld;
class PushNotification;
class RewardOffers;
class Scene;
class SpringMeshStretch;
class Toggle;
class UIScript;
class Wash;
class WashButton;
class WashOnay;
class WheelAir;
class WorldLabel;
class aiscript;
class kedi;
class benzin;
class takecoin;

/// What the app chooses when it builds the station.
struct StationOptions {
    /// The station file.
    std::string dataPath = FORECOURT_DATA_DIR "/station.json";
    /// The navigation mesh baked from the station file (`forecourt_bake_nav` writes it).
    std::string navMeshPath = FORECOURT_DATA_DIR "/station.navmesh";
    /// Folder of the language tables.
    std::string languageDir = FORECOURT_DATA_DIR "/languages";
    /// Device language name used instead of the device's own ("Turkish", ...), when set.
    std::optional<std::string> language;
};

/// Options that read the station file and the language tables from the data folder `root`.
StationOptions StationOptionsAt(const std::string& root);

/// One service slot as built.
struct StationSlot {
    SlotKind kind = SlotKind::Fuel;
    GameObject* root = nullptr;
    fc::benzin* slot = nullptr;
    GameObject* girisyeri = nullptr;
    GameObject* pompagiris = nullptr;
    GameObject* pompadonus = nullptr;
    GameObject* pompacikis = nullptr;
    GameObject* yoladonus = nullptr;
    /// The coin spot: `coinalma` of the slot, carrying the tagged `takecoin` trigger.
    GameObject* coinSpot = nullptr;
    takecoin* coins = nullptr;
    /// Pump or lift interaction zone (inactive until a car stands); none for chargers.
    GameObject* interact = nullptr;
    /// Pump zone behaviour (fuel slots).
    InteractPomp* pump = nullptr;
    /// Fuel point beside the parked car (fuel slots; inactive until a nozzle is taken).
    GameObject* fuelPoint = nullptr;
    /// Pump island, charger post or lift platform.
    GameObject* equipment = nullptr;
    /// Lift only: the safety cage on the platform, shown while the car is up.
    GameObject* cage = nullptr;
    /// The area's scenery (`benzinlikmesh` of its zone).
    AreaParts area;
    /// Index of the expansion zone that opens this slot.
    int zone = -1;
};

/// One expansion zone as built (child `index` of the game-state object).
struct StationZone {
    GameObject* root = nullptr;
    BenzinlikAc* ac = nullptr;
    /// Child 2: the remaining price.
    WorldLabel* price = nullptr;
    /// The zone title, localised.
    WorldLabel* title = nullptr;
    /// Child 4: where the camera flies when the zone is revealed.
    GameObject* cameraPoint = nullptr;
    /// The area the zone opens (its scenery, `benzinlikmesh`), and its slot if it has one.
    GameObject* area = nullptr;
    fc::benzin* slot = nullptr;
};

/// The tyre job of the lift as built: the lift zone's behaviour, the air machine and its hose,
/// and the four wheel stations in the order they are worked (chained).
struct StationLift {
    /// Index of the lift slot.
    int slot = -1;
    /// On the slot's interaction zone.
    LiftInteract* lift = nullptr;
    /// The air machine's body (always shown with the area) and its zone (shown once the car is
    /// up, and again after the last tyre).
    GameObject* machine = nullptr;
    AirMachine* machineZone = nullptr;
    /// The hose in use (`kablo1`) and the one hanging on the machine (`kablo2`).
    SpringMeshStretch* hose = nullptr;
    GameObject* hanging = nullptr;
    /// The hose end in the attendant's hand (`karakterinelindeki`); its parent is shown while
    /// the attendant carries the hose.
    GameObject* handEnd = nullptr;
    /// Stations 1 to 4 by wheel number, in the order they are chained.
    std::array<WheelAir*, 4> wheels{};
};

/// The car wash as built.
struct StationWash {
    GameObject* root = nullptr;
    Wash* wash = nullptr;
    WashOnay* onay = nullptr;
    GameObject* bay = nullptr;
    GameObject* confirm = nullptr;
    GameObject* button = nullptr;
    GameObject* barrier = nullptr;
    GameObject* coinSpot = nullptr;
    takecoin* coins = nullptr;
    GameObject* yikamabekle = nullptr;
    std::vector<GameObject*> yikamabuton;
    GameObject* yikamaodeme = nullptr;
    /// The wash's scenery (`benzinlikmesh` of its zone).
    AreaParts area;
    /// The confirmation prompt (on the confirmation zone) and the button prompt (on the button
    /// zone), each carrying its mood clock.
    GameObject* confirmPrompt = nullptr;
    GameObject* buttonPrompt = nullptr;
    /// The button zone's behaviour.
    WashButton* buttonZone = nullptr;
    /// The wash machine's animator (on the bay), whose run state ends a run.
    Animator* machine = nullptr;
    /// The bay's own mood bubble.
    ParticleEffect* bayMood = nullptr;
    /// Index of the expansion zone that opens the wash.
    int zone = -1;
};

/// A hired worker as built (inside its area, so it joins when the area opens).
struct StationWorker {
    std::string name;
    /// "pompaci" or "yikamaci".
    std::string role;
    GameObject* root = nullptr;
    aiscript* ai = nullptr;
    /// Its two waiting spots (a washer has only the first).
    GameObject* waitingArea = nullptr;
    GameObject* waitingArea2 = nullptr;
};

/// The screen interface as built.
struct StationInterface {
    GameObject* canvas = nullptr;
    Joystick* joystick = nullptr;
    /// Coin balance and penalty fund labels.
    Label* coins = nullptr;
    Label* fund = nullptr;
    /// Countdown label and the button on its parent.
    Label* countdown = nullptr;
    Button* countdownButton = nullptr;
    /// The 27 labels the localisation fills, by index.
    std::vector<Label*> texts;
    /// Toggles of the settings panel.
    Toggle* haptics = nullptr;
    Toggle* music = nullptr;
    Toggle* sound = nullptr;
    /// The cash desk's reward popup, the amount it offers and its watch control.
    GameObject* earnMoney = nullptr;
    Label* rewardAmount = nullptr;
    Button* watchReward = nullptr;
    /// The penalty-fund popup (`fon`) and its amount line.
    GameObject* fundPopup = nullptr;
    Label* fundAmount = nullptr;
    /// The fund panel's button (opens the popup) and the popup's dim image (closes it).
    Button* fundOpen = nullptr;
    Button* fundClose = nullptr;
    /// The rate-us button, shown when the third area opens.
    GameObject* rateUsButton = nullptr;
    /// The heads-up "II" button and the settings panel it opens, with its entries.
    Button* pauseButton = nullptr;
    GameObject* settings = nullptr;
    Button* rateEntry = nullptr;
    Button* privacyEntry = nullptr;
    Button* termsEntry = nullptr;
    /// The credits panel (a tap on it closes it) and the three buttons it takes the place of.
    GameObject* credits = nullptr;
    Button* creditsButton = nullptr;
    Button* linkedinButton = nullptr;
    Button* mailButton = nullptr;
    /// The rate-us popup (child 0 its dim image, child 1 its body), its rate button, and the
    /// dim image's and the close hint's presses that close it.
    GameObject* rateUs = nullptr;
    Button* rateButton = nullptr;
    Button* rateClose = nullptr;
    Button* rateHint = nullptr;
    /// The camera-settings behaviour (child 0 its open button, child 1 its panel), the panel's
    /// close button and its four default buttons in slider order.
    CamSettings* camSettings = nullptr;
    Button* camClose = nullptr;
    std::array<Button*, 4> camDefaults{};
    /// The off-screen markers; the lift sets its `liftte`.
    MultiObjectMarker* markers = nullptr;
    /// The dim panel shared by the popups.
    GameObject* dimPanel = nullptr;
    UIScript* ui = nullptr;
    /// The pool of coin fly effects.
    CoinAnimParent* coinEffects = nullptr;
    /// The loading screen and its car picture.
    GameObject* loading = nullptr;
    GameObject* loadingCar = nullptr;
    /// The VIP-time offer: heads-up button, popup and its watch control.
    GameObject* vipButton = nullptr;
    Button* vipOpen = nullptr;
    GameObject* vipOffer = nullptr;
    Button* vipWatch = nullptr;
    /// The fast-charge offer, likewise.
    GameObject* fastChargeButton = nullptr;
    Button* fastChargeOpen = nullptr;
    GameObject* fastChargeOffer = nullptr;
    Button* fastChargeWatch = nullptr;
    /// The coin beside the balance, where picked-up coins fly to.
    RectTransform* coinIcon = nullptr;
};

/// Everything the builder made, by role.
struct Station {
    StationData data;
    PhysicsWorld* physics = nullptr;
    NavSystem* nav = nullptr;

    GameManager* gm = nullptr;
    LocalSaveManager* save = nullptr;
    LanguageManager* language = nullptr;
    AdManager* ads = nullptr;
    /// The cash-desk group's scheduler (on the group, whose children are the desks).
    GameReward* cashDesks = nullptr;
    /// The loading screen's behaviour.
    Loading* loading = nullptr;
    /// The VIP-time and fast-charge offers.
    RewardOffers* offers = nullptr;
    /// The come-back notification and the phone's notification manager.
    PushNotification* comeBack = nullptr;
    NotificationmanagerA* notifications = nullptr;
    /// The analytics start-up.
    AnalyticsBootstrap* analytics = nullptr;

    Attendant attendant;
    StationInterface ui;
    /// Plays the background music while active (the settings' music switch turns it off); it
    /// starts inactive, until the loading screen ends.
    GameObject* music = nullptr;

    CarSpawner* customerSpawner = nullptr;
    CarSpawner* trafficSpawner = nullptr;
    std::vector<CustomerCarParts> cars;
    std::vector<PassingCarParts> traffic;

    /// Road markers by their order in the file.
    std::vector<GameObject*> roadMarkers;
    /// The station entrance ("benzingiris").
    GameObject* entrance = nullptr;
    /// The customers' end of the road ("Finish").
    GameObject* finish = nullptr;

    /// The nine slots in save order: six pumps, two chargers, the lift.
    std::array<StationSlot, kSlotCount> slots;
    StationWash wash;
    /// The lift's tyre job.
    StationLift lift;
    /// The thirteen expansion zones in opening order.
    std::vector<StationZone> zones;
    /// The hired workers, in file order.
    std::vector<StationWorker> workers;
    /// The station cat.
    fc::kedi* cat = nullptr;
    /// Walls and kerbs that cars must never touch.
    std::vector<GameObject*> walls;

    /// The slot objects as the save file and the cars list them.
    std::vector<fc::benzin*> SlotBehaviours() const;
    /// Slots of one kind, in save order.
    std::vector<fc::benzin*> SlotsOf(SlotKind kind) const;
};

/// Builds the station into `scene` (which must not have begun); nullptr with `error` set when
/// the station file cannot be read. `Scene::Begin()` is left to the caller.
std::unique_ptr<Station> BuildStation(Scene& scene, const StationOptions& options,
                                      std::string* error = nullptr);

/// Builds the station from data already read.
std::unique_ptr<Station> BuildStation(Scene& scene, const StationData& data,
                                      const StationOptions& options);

}  // namespace fc
