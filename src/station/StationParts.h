#pragma once
/// The builders of the station's areas, each filling its part of `Station`. `BuildStation` runs
/// them in this order; later ones wire references to what earlier ones made.

#include "platform/nav/NavMeshBuilder.h"

namespace fc {

class Scene;
struct Station;
struct StationData;
struct StationOptions;

namespace station {

/// Ground surfaces, road markings, walls, buildings and the navigation mesh (the one baked
/// with the data when it fits the station, else built now).
void BuildGround(Scene& scene, Station& st, const StationOptions& options);
/// Gives every collider's object the layer of its kind and the physics world the layer matrix,
/// both from the station file's table.
void AssignLayers(Station& st);
/// What the station's navigation mesh is built from: walkable surfaces and obstacles.
NavMeshBuilder StationNavInputs(const StationData& data);
/// The route markers of the road.
void BuildRoadMarkers(Scene& scene, Station& st);
/// The screen interface: labels, countdown, joystick, dim panel, coin effects.
void BuildInterface(Scene& scene, Station& st);
/// Game state, save file, ads, localisation and the attendant with its camera.
void BuildCore(Scene& scene, Station& st, const StationOptions& options);
/// The nine service slots with their markers, zones, coin spots and equipment.
void BuildSlots(Scene& scene, Station& st);
/// The car wash: lane markers, bay, barrier, zones and coin spot.
void BuildWash(Scene& scene, Station& st);
/// The expansion zones under the game state and the areas they open.
void BuildZones(Scene& scene, Station& st);
/// Spawners and their pools of customer and passing cars.
void BuildCars(Scene& scene, Station& st);
/// Cash desks, the cat, the music, the tutorial arrow's place.
void BuildExtras(Scene& scene, Station& st);
/// The loading screen, the reward offers, notifications and analytics, and the ads' wiring.
void BuildDevices(Scene& scene, Station& st);
/// The lift's tyre job: the lift zone's behaviour, the air machine with its hoses and the four
/// wheel stations, wired to the pumps and workers built before.
void BuildLift(Scene& scene, Station& st);
/// Scenery beyond the road: fields, trees, street lamps.
void BuildProps(Scene& scene, Station& st);
/// The first-time hint over the first zone.
void BuildHints(Scene& scene, Station& st);

}  // namespace station
}  // namespace fc
