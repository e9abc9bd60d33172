#pragma once
/// The station's shared materials, one per look, created once per scene so that the renderer
/// and colour tweens see the same material on every object that uses it.

#include <string>

#include "platform/base/Color.h"

namespace fc {

class Material;
class Scene;

/// The named looks of the station.
enum class Look {
    Asphalt,
    LaneMark,
    EdgeMark,
    Pavement,
    Grass,
    Kerb,
    Island,
    PumpBody,
    PumpScreen,
    Nozzle,
    Hose,
    Canopy,
    CanopyRoof,
    CanopyTrim,
    Charger,
    ChargerCable,
    Lift,
    LiftCage,
    AirMachine,
    WashTunnel,
    WashBrush,
    WashRoof,
    Barrier,
    Shop,
    ShopGlass,
    ZonePad,
    ZoneGhost,
    ZoneProgress,
    CoinSpot,
    Prompt,
    Arrow,
    Attendant,
    AttendantCap,
    Worker,
    WorkerCap,
    WorkerStripe,
    SleepLetter,
    SleepShadow,
    LiftPost,
    LiftRunway,
    AirGauge,
    AirNeedle,
    AirTank,
    Cat,
    CatPale,
    CatStripe,
    CatFace,
    CashDesk,
    MoodSad,
    MoodAngry,
    Skin,
    Trousers,
    Shoe,
    UniformStripe,
    Ring,
    TreeTrunk,
    TreeLeaves,
    LampPost,
    PumpHead,
};

/// Scenery the attendant walks under or behind (roofs, pillars, walls): it fades while it
/// hides the attendant.
bool LookIsScenery(Look look);

/// The colour of a look (for what is drawn without its material, such as labels).
Color LookColor(Look look);

/// The material of a look in this scene (created on first use).
Material* LookMaterial(Scene& scene, Look look);

/// The material of a look for one area's ghost: its own copy, so that opening the area can
/// tween the ghost's alpha without touching the other areas.
Material* AreaGhostMaterial(Scene& scene, const std::string& area);

}  // namespace fc
