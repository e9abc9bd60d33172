/*
 * Gives looks their material name, colour and optional picture, and turns those entries into
 * materials in the scene's library. LookColor, LookMaterial and AreaGhostMaterial all read the one
 * table in Entry, the last two using its name as the library key and searching before they create.
 * A colour from the table therefore matters only when a material is first made; later requests
 * take what is found under the name. LookIsScenery stands apart from the table and sorts looks
 * into two groups.
 */
#include "station/Palette.h"

#include "platform/render/MaterialLibrary.h"

namespace fc {

namespace {

// One row of the table. The name is the key in the material library, so it must differ between
// looks: with a shared name, the second look would get the first one's material, whatever its own
// colour. The strings are literals, so the pointers stay valid when a row is returned by value.
struct LookEntry {
    const char* name;
    Color color;
    /// Picture of sprites and puffs drawn with it (none: a soft disc).
    const char* picture = "";
};

// The switch has no default, so a compiler that warns about unhandled enum values can point out a
// look without a row. Such a look still works at run time, through the return after the switch.
LookEntry Entry(Look look) {
    switch (look) {
        case Look::Asphalt:
            return {"Station.Asphalt", {0.30f, 0.31f, 0.33f, 1.0f}};
        case Look::LaneMark:
            return {"Station.LaneMark", {0.95f, 0.95f, 0.92f, 1.0f}};
        case Look::EdgeMark:
            return {"Station.EdgeMark", {0.96f, 0.80f, 0.18f, 1.0f}};
        case Look::Pavement:
            return {"Station.Pavement", {0.72f, 0.72f, 0.70f, 1.0f}};
        case Look::Grass:
            return {"Station.Grass", {0.36f, 0.62f, 0.30f, 1.0f}};
        case Look::Kerb:
            return {"Station.Kerb", {0.58f, 0.58f, 0.60f, 1.0f}};
        case Look::Island:
            return {"Station.Island", {0.84f, 0.84f, 0.80f, 1.0f}};
        case Look::PumpBody:
            return {"Station.PumpBody", {0.86f, 0.16f, 0.12f, 1.0f}};
        case Look::PumpScreen:
            return {"Station.PumpScreen", {0.12f, 0.14f, 0.18f, 1.0f}};
        case Look::Nozzle:
            return {"Station.Nozzle", {0.15f, 0.15f, 0.15f, 1.0f}};
        case Look::Hose:
            return {"Station.Hose", {0.08f, 0.08f, 0.08f, 1.0f}};
        case Look::Canopy:
            return {"Station.Canopy", {0.96f, 0.96f, 0.96f, 1.0f}};
        // Roofs are see-through from the camera above, so that the icons, gauges and mood
        // bubbles of the cars below them stay in sight.
        case Look::CanopyRoof:
            return {"Station.CanopyRoof", {0.96f, 0.96f, 0.96f, 0.3f}};
        case Look::CanopyTrim:
            // The same red as the pump body, written out again: repainting one leaves the other as
            // it was.
            return {"Station.CanopyTrim", {0.86f, 0.16f, 0.12f, 1.0f}};
        case Look::Charger:
            return {"Station.Charger", {0.10f, 0.62f, 0.78f, 1.0f}};
        case Look::ChargerCable:
            return {"Station.ChargerCable", {0.05f, 0.25f, 0.35f, 1.0f}};
        case Look::Lift:
            return {"Station.Lift", {0.96f, 0.62f, 0.10f, 1.0f}};
        case Look::LiftCage:
            return {"Station.LiftCage", {0.98f, 0.82f, 0.12f, 1.0f}};
        case Look::AirMachine:
            return {"Station.AirMachine", {0.20f, 0.45f, 0.85f, 1.0f}};
        case Look::WashTunnel:
            return {"Station.WashTunnel", {0.22f, 0.46f, 0.86f, 1.0f}};
        case Look::WashBrush:
            return {"Station.WashBrush", {0.35f, 0.85f, 0.95f, 1.0f}};
        case Look::WashRoof:
            // The tunnel's blue with alpha 0.35, see-through for the same reason as the canopy's
            // roof. A new blue for the tunnel has to be entered here too.
            return {"Station.WashRoof", {0.22f, 0.46f, 0.86f, 0.35f}};
        case Look::Barrier:
            return {"Station.Barrier", {0.92f, 0.20f, 0.15f, 1.0f}};
        case Look::Shop:
            return {"Station.Shop", {0.88f, 0.78f, 0.62f, 1.0f}};
        case Look::ShopGlass:
            return {"Station.ShopGlass", {0.55f, 0.75f, 0.90f, 1.0f}};
        case Look::ZonePad:
            // The alpha stays well below 1, because PadGlow's lit tint also makes the pad more
            // opaque, which would not show on a solid one.
            return {"Station.ZonePad", {0.20f, 0.80f, 0.35f, 0.55f}};
        case Look::ZoneGhost:
            // Also the starting colour of the ghosts that AreaGhostMaterial makes, whose names
            // begin with this one.
            return {"Station.ZoneGhost", {0.40f, 0.90f, 0.50f, 0.25f}};
        case Look::ZoneProgress:
            return {"Station.ZoneProgress", {0.98f, 0.85f, 0.20f, 1.0f}};
        case Look::CoinSpot:
            return {"Station.CoinSpot", {0.98f, 0.82f, 0.15f, 0.45f}};
        case Look::Prompt:
            return {"Station.Prompt", {0.25f, 0.90f, 0.35f, 0.65f}};
        case Look::Arrow:
            return {"Station.Arrow", {0.98f, 0.80f, 0.10f, 1.0f}};
        // The attendant wears what nothing else in the station is painted in.
        case Look::Attendant:
            return {"Station.Attendant", {0.55f, 0.25f, 0.80f, 1.0f}};
        case Look::AttendantCap:
            return {"Station.AttendantCap", {0.98f, 0.85f, 0.20f, 1.0f}};
        // Workers wear teal overalls and an orange cap: no purple, no yellow, so none is
        // mistaken for the attendant.
        case Look::Worker:
            return {"Station.Worker", {0.08f, 0.60f, 0.52f, 1.0f}};
        case Look::WorkerCap:
            return {"Station.WorkerCap", {0.98f, 0.45f, 0.10f, 1.0f}};
        // Equal to the cap's colour but under its own name, so the two are separate materials and
        // can be painted apart.
        case Look::WorkerStripe:
            return {"Station.WorkerStripe", {0.98f, 0.45f, 0.10f, 1.0f}};
        case Look::SleepLetter:
            return {"Station.SleepLetter", {1.0f, 1.0f, 1.0f, 1.0f}};
        case Look::SleepShadow:
            return {"Station.SleepShadow", {0.10f, 0.16f, 0.34f, 1.0f}};
        case Look::LiftPost:
            return {"Station.LiftPost", {0.28f, 0.33f, 0.42f, 1.0f}};
        case Look::LiftRunway:
            return {"Station.LiftRunway", {0.42f, 0.45f, 0.50f, 1.0f}};
        case Look::AirGauge:
            return {"Station.AirGauge", {0.97f, 0.97f, 0.95f, 1.0f}};
        case Look::AirNeedle:
            return {"Station.AirNeedle", {0.90f, 0.12f, 0.10f, 1.0f}};
        case Look::AirTank:
            return {"Station.AirTank", {0.88f, 0.18f, 0.14f, 1.0f}};
        case Look::Cat:
            return {"Station.Cat", {0.93f, 0.56f, 0.20f, 1.0f}};
        case Look::CatPale:
            return {"Station.CatPale", {0.99f, 0.90f, 0.76f, 1.0f}};
        case Look::CatStripe:
            return {"Station.CatStripe", {0.70f, 0.34f, 0.10f, 1.0f}};
        case Look::CatFace:
            return {"Station.CatFace", {0.15f, 0.10f, 0.10f, 1.0f}};
        case Look::CashDesk:
            return {"Station.CashDesk", {0.20f, 0.75f, 0.30f, 1.0f}};
        // The faces carry their own colours.
        case Look::MoodSad:
            return {"Station.MoodSad", {1.0f, 1.0f, 1.0f, 1.0f}, "face_sad"};
        case Look::MoodAngry:
            return {"Station.MoodAngry", {1.0f, 1.0f, 1.0f, 1.0f}, "face_angry"};
        case Look::Skin:
            return {"Station.Skin", {0.96f, 0.76f, 0.60f, 1.0f}};
        case Look::Trousers:
            return {"Station.Trousers", {0.16f, 0.20f, 0.32f, 1.0f}};
        case Look::Shoe:
            return {"Station.Shoe", {0.12f, 0.10f, 0.10f, 1.0f}};
        case Look::UniformStripe:
            return {"Station.UniformStripe", {0.98f, 0.98f, 0.95f, 1.0f}};
        case Look::TreeTrunk:
            return {"Station.TreeTrunk", {0.50f, 0.33f, 0.20f, 1.0f}};
        case Look::TreeLeaves:
            return {"Station.TreeLeaves", {0.22f, 0.58f, 0.28f, 1.0f}};
        case Look::PumpHead:
            return {"Station.PumpHead", {0.96f, 0.96f, 0.94f, 1.0f}};
        case Look::LampPost:
            return {"Station.LampPost", {0.35f, 0.37f, 0.40f, 1.0f}};
        case Look::Ring:
            return {"Station.Ring", {1.0f, 1.0f, 1.0f, 0.85f}};
    }
    // Opaque magenta makes a look without a row stand out in the scene. Such looks also share this
    // one name, and so one material.
    return {"Station.Default", {1.0f, 0.0f, 1.0f, 1.0f}};
}

}  // namespace

// Membership goes by look, not by object. Of the lift, the posts and the cage count but the
// runways do not; of the wash, the tunnel and its roof count but the brushes do not.
bool LookIsScenery(Look look) {
    switch (look) {
        case Look::Canopy:
        case Look::CanopyRoof:
        case Look::CanopyTrim:
        case Look::Shop:
        case Look::ShopGlass:
        case Look::WashTunnel:
        case Look::WashRoof:
        case Look::LiftCage:
        case Look::LiftPost:
            return true;
        // A new look is not scenery until it is listed above.
        default:
            return false;
    }
}

// Reads the table, not the library, so a colour changed on a live material does not show up here.
Color LookColor(Look look) {
    return Entry(look).color;
}

Material* LookMaterial(Scene& scene, Look look) {
    const LookEntry e = Entry(look);
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    // A material found is returned as it is, without comparing its colour or picture with the
    // table. Parts of one look can thus share a material, and a change made to it shows on all of
    // them.
    if (Material* m = lib.Find(e.name)) return m;
    return lib.Create(e.name, e.color, e.picture);
}

// A ghost material per area, so that changing the one of a zone that opens leaves the ghosts of
// the other areas alone. Asking again with the same area name finds the same material.
Material* AreaGhostMaterial(Scene& scene, const std::string& area) {
    const LookEntry e = Entry(Look::ZoneGhost);
    // For the area "wash" the key is "Station.ZoneGhost.wash", which cannot clash with the plain
    // look's own "Station.ZoneGhost".
    const std::string name = std::string(e.name) + "." + area;
    MaterialLibrary& lib = MaterialLibrary::Of(scene);
    if (Material* m = lib.Find(name)) return m;
    return lib.Create(name, e.color);
}

}  // namespace fc
