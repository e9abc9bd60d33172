#pragma once
/// The station's layout and tunables as read from data/station.json: where every road marker,
/// service slot, expansion zone and piece of scenery stands, and the scene values the behaviours
/// start with (spawn interval, pool sizes, prices, mood-clock timings, camera offsets).
///
/// Positions are world units with y up; headings are degrees about the vertical axis (a car with
/// heading h drives towards -(sin h, 0, cos h)). Nothing here knows about the scene: the builders
/// turn it into objects.

#include <array>
#include <string>
#include <vector>

#include "cars/MarkerTag.h"
#include "cars/ServiceKind.h"
#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "station/StationLayers.h"

namespace fc {

/// A box in the world: centre, heading and full size along its own axes.
struct BoxDef {
    std::string name;
    Vec3 position{0.0f};
    float heading = 0.0f;
    Vec3 size{1.0f};
};

/// A tagged trigger marker on the road.
struct MarkerDef {
    BoxDef box;
    MarkerTag tag = MarkerTag::Finish;
};

/// What a ground surface is for: asphalt that cars may use, or pavement that only people use.
enum class SurfaceKind { Road, Pavement, Grass };

/// A flat rectangle of ground (x, z centre and size, heading).
struct SurfaceDef {
    std::string name;
    SurfaceKind kind = SurfaceKind::Road;
    Vec2 center{0.0f};
    Vec2 size{1.0f};
    float heading = 0.0f;
    /// Draw a dashed lane line along the middle of the longer side.
    bool dashed = false;
};

/// The three kinds of service slot, in the order the save file keeps them.
enum class SlotKind { Fuel, Charger, Lift };

/// One service slot with its route markers, coin spot and equipment.
struct SlotDef {
    std::string name;
    SlotKind kind = SlotKind::Fuel;
    /// The trigger the arriving car's body enters.
    BoxDef volume;
    /// Route markers copied into the car (entry) and met on the way out.
    BoxDef girisyeri, pompagiris, pompadonus, pompacikis, yoladonus;
    /// Where the coin piles are laid and the attendant collects them.
    BoxDef coinSpot;
    /// The interaction zone shown once the car stands (pump or lift); unused for chargers.
    BoxDef interact;
    /// The pump island, charger post or lift platform.
    BoxDef equipment;
    /// Fuel slots: the fuel point beside the parked car's filler.
    BoxDef fuelPoint;
};

/// The car wash: its lane markers, bay and zones.
struct WashDef {
    /// Wash queue marker, where wash customers stop at the barrier.
    BoxDef yikamabekle;
    /// Wash road points after the bay.
    std::vector<BoxDef> yikamabuton;
    /// Wash payment marker.
    BoxDef yikamaodeme;
    /// The bay's trigger ("cardis" entering it is stopped inside).
    BoxDef bay;
    /// The confirmation zone at the barrier (covers the waiting car and a place for the carrier).
    BoxDef confirm;
    /// The wash button zone.
    BoxDef button;
    /// The barrier arm.
    BoxDef barrier;
    /// The wash's coin spot.
    BoxDef coinSpot;
    /// The wash tunnel's walls, seen from above.
    std::vector<BoxDef> walls;
};

/// Mood-clock timings of one service step, whole seconds.
struct MoodTimes {
    int sadtimer = 15;
    int angrytimer = 15;
};

/// An expansion zone: what it costs, which level it reaches and what it opens.
struct ZoneDef {
    /// Title key: "fuel station", "car wash", "worker", "wheel" or "charge station".
    std::string title;
    int price = 100;
    int nextlevel = 1;
    /// The pay-in pad (trigger) on the ground.
    BoxDef pad;
    /// Where the camera rig flies when the zone is revealed.
    Vec3 camera{0.0f};
    /// What the zone opens: a slot name, "wash" or a worker name.
    std::string opens;
};

/// A hired worker: what it serves and where it waits.
struct WorkerDef {
    std::string name;
    /// "pompaci" (pump worker) or "yikamaci" (washer).
    std::string role;
    Vec3 position{0.0f};
    Vec3 waitingArea{0.0f};
    Vec3 waitingArea2{0.0f};
};

/// The attendant's start and camera.
struct AttendantDef {
    Vec3 position{0.0f};
    float speed = 10.0f;
    float kamerasagsol = -10.0f;
    float kamerayuksekligi = 15.0f;
    float kamerauzaklik = -25.0f;
    float kameraninbaktigiyukseklik = 0.0f;
    float fieldOfView = 46.0f;
};

/// What an off-screen marker may point at.
enum class MarkerTarget {
    /// The pump zone of each fuel slot, shown while a customer waits there.
    WaitingCustomers,
    /// The expansion zone on offer.
    NextZone,
    /// The wash's confirmation prompt at the barrier, shown while a customer waits there.
    WashBarrier,
    /// The lift's zone, shown while a car stands on it.
    Lift,
};

/// Everything station.json holds.
struct StationData {
    // Scene values of the game state and spawners.
    int startLevel = 0;
    int spawnInterval = 10;
    float elektriklisure = 60.0f;
    float countdownTime = 180.0f;
    // Pool sizes.
    int customerCars = 12;
    int passingCars = 6;
    int coinEffects = 8;
    /// Width of each customer car's front sensor (the car is 5 wide).
    float frontSensorWidth = 5.0f;

    AttendantDef attendant;
    MoodTimes pumpMood, fuelMood, liftMood, washMood;

    BoxDef customerSpawn;
    BoxDef trafficSpawn;
    std::vector<MarkerDef> roadMarkers;
    std::vector<SurfaceDef> surfaces;
    std::vector<BoxDef> walls;
    std::vector<BoxDef> buildings;
    std::vector<SlotDef> slots;
    WashDef wash;
    std::vector<ZoneDef> zones;
    std::vector<WorkerDef> workers;
    std::vector<Vec3> cashDesks;
    /// What the off-screen markers point at, each kind at most once.
    std::vector<MarkerTarget> offscreenMarkers;
    Vec3 cat{0.0f};
    Vec3 catTarget{0.0f};
    StationLayers layers;
};

/// Number of service slots the save file keeps, and how many of each kind, in order.
inline constexpr int kSlotCount = 9;
inline constexpr int kFuelSlots = 6;
inline constexpr int kChargerSlots = 2;
inline constexpr int kLiftSlots = 1;
/// Number of expansion zones.
inline constexpr int kZoneCount = 13;

/// The kind of slot `index` (0..8) in the save file's order: six pumps, two chargers, a lift.
SlotKind SlotKindAt(int index);
/// "fuel", "charger" or "lift".
const char* SlotKindName(SlotKind kind);
/// The service a slot of `kind` gives: fuel, an electric charge, or tyres on the lift.
constexpr ServiceKind SlotService(SlotKind kind) {
    return kind == SlotKind::Charger ? ServiceKind::Electric
           : kind == SlotKind::Lift  ? ServiceKind::Tyre
                                     : ServiceKind::Fuel;
}

/// Parses station.json text; false with a message naming the file part when it is malformed or
/// breaks a rule the scene relies on (nine slots in save order, thirteen zones, ...).
bool ParseStationData(const std::string& text, StationData& out, std::string& error);
/// Reads and parses a station file; false with a message naming the file on failure.
bool LoadStationData(const std::string& path, StationData& out, std::string& error);

}  // namespace fc
