#include "station/StationData.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

#include "station/StationJson.h"

namespace fc {

namespace {

// Zone titles in opening order, as the localisation table lists them.
const std::array<const char*, kZoneCount> kZoneTitles = {
    "fuel station", "fuel station",   "car wash",       "fuel station", "worker",
    "wheel",        "fuel station",   "charge station", "fuel station", "worker",
    "fuel station", "charge station", "worker"};

// Name, heading and size may be left out and then take the defaults given here, while the position
// has no default of its own. The size check also covers a default, so callers must pass one with
// three positive sides.
BoxDef ReadBox(const StationJson& j, const std::string& name, const Vec3& defaultSize) {
    BoxDef b;
    b.name = j.String("name", name);
    b.position = j["position"].Vector3();
    b.heading = j.Float("heading", 0.0f);
    b.size = j.Vector3("size", defaultSize);
    if (b.size.x <= 0.0f || b.size.y <= 0.0f || b.size.z <= 0.0f)
        j["size"].Fail("every side must be positive");
    return b;
}

// Entries without their own name get the prefix plus their index, so the first two walls become
// "Wall0" and "Wall1". An empty list gives an empty result.
std::vector<BoxDef> ReadBoxes(const StationJson& j, const std::string& name, const Vec3& size) {
    std::vector<BoxDef> out;
    for (size_t i = 0; i < j.ArraySize(); ++i)
        out.push_back(ReadBox(j.At(i), name + std::to_string(i), size));
    return out;
}

MoodTimes ReadMood(const StationJson& j) {
    MoodTimes m;
    // The struct's own initial value is passed as the fallback, so the defaults live with
    // `MoodTimes` and not here.
    m.sadtimer = j["sadtimer"].Int(m.sadtimer);
    m.angrytimer = j["angrytimer"].Int(m.angrytimer);
    if (m.sadtimer <= 0 || m.angrytimer <= 0) j.Fail("mood timers must be whole seconds above 0");
    return m;
}

SurfaceKind ReadSurfaceKind(const StationJson& j) {
    const std::string k = j.String();
    if (k == "road") return SurfaceKind::Road;
    if (k == "pavement") return SurfaceKind::Pavement;
    if (k == "grass") return SurfaceKind::Grass;
    j.Fail("unknown surface kind \"" + k + "\" (road, pavement or grass)");
    // Reached only after the failure above; the value merely completes the function, since the
    // recorded error makes the parse discard the data.
    return SurfaceKind::Road;
}

void ReadSurfaces(const StationJson& j, StationData& d) {
    for (size_t i = 0; i < j.ArraySize(); ++i) {
        const StationJson s = j.At(i);
        SurfaceDef def;
        def.name = s.String("name", "Surface" + std::to_string(i));
        def.kind = ReadSurfaceKind(s["kind"]);
        def.center = s["center"].Vector2();
        def.size = s["size"].Vector2(Vec2(1.0f));
        def.heading = s.Float("heading", 0.0f);
        // The presence test comes first so that a surface without the key counts as undashed.
        def.dashed = s.Has("dashed") && s["dashed"].Bool();
        d.surfaces.push_back(def);
    }
}

MarkerTag ReadMarkerTag(const StationJson& j) {
    const std::string tag = j.String();
    if (const std::optional<MarkerTag> kind = ParseMarkerTag(tag)) return *kind;
    // A tag that could not be read as a string has already reported its own error, so the
    // unknown-tag message is kept for text that was read but matches no tag.
    if (j.ok()) j.Fail("unknown marker tag \"" + tag + "\" (" + MarkerTagList() + ")");
    return MarkerTag::Finish;
}

void ReadMarkers(const StationJson& j, StationData& d) {
    for (size_t i = 0; i < j.ArraySize(); ++i) {
        const StationJson m = j.At(i);
        MarkerDef def;
        def.tag = ReadMarkerTag(m["tag"]);
        // The index counts all road markers together and not per tag, so the third entry gets the
        // suffix 2 whatever its tag. Adding an entry in the middle therefore changes the default
        // names after it.
        def.box = ReadBox(m, MarkerTagName(def.tag) + std::to_string(i), Vec3(8.0f, 6.0f, 1.0f));
        d.roadMarkers.push_back(def);
    }
}

SlotKind ReadSlotKind(const StationJson& j) {
    const std::string k = j.String();
    if (k == "fuel") return SlotKind::Fuel;
    if (k == "charger") return SlotKind::Charger;
    if (k == "lift") return SlotKind::Lift;
    j.Fail("unknown slot kind \"" + k + "\" (fuel, charger or lift)");
    return SlotKind::Fuel;
}

// Reads one slot, with the kind deciding which boxes are looked up: a fuel slot needs `interact`
// and `fuelPoint`, a lift only `interact`, a charger neither. Boxes that are not looked up keep
// their initial values. The kind must be read before those tests.
SlotDef ReadSlot(const StationJson& j) {
    const Vec3 marker(8.0f, 6.0f, 1.0f);
    SlotDef s;
    s.name = j["name"].String();
    s.kind = ReadSlotKind(j["kind"]);
    s.volume = ReadBox(j["volume"], s.name, Vec3(6.0f, 6.0f, 4.0f));
    s.girisyeri = ReadBox(j["girisyeri"], s.name + ".girisyeri", marker);
    s.pompagiris = ReadBox(j["pompagiris"], s.name + ".pompagiris", marker);
    s.pompadonus = ReadBox(j["pompadonus"], s.name + ".pompadonus", marker);
    s.pompacikis = ReadBox(j["pompacikis"], s.name + ".pompacikis", marker);
    s.yoladonus = ReadBox(j["yoladonus"], s.name + ".yoladonus", marker);
    s.coinSpot = ReadBox(j["coinSpot"], s.name + ".coins", Vec3(3.0f, 2.0f, 3.0f));
    s.equipment = ReadBox(j["equipment"], s.name + ".equipment", Vec3(2.0f));
    if (s.kind != SlotKind::Charger)
        s.interact = ReadBox(j["interact"], s.name + ".interact", Vec3(3.0f, 2.0f, 3.0f));
    if (s.kind == SlotKind::Fuel)
        s.fuelPoint = ReadBox(j["fuelPoint"], s.name + ".fuel", Vec3(2.5f, 2.0f, 2.5f));
    return s;
}

void ReadSlots(const StationJson& j, StationData& d) {
    const size_t n = j.ArraySize();
    if (n != static_cast<size_t>(kSlotCount)) {
        j.Fail("expected " + std::to_string(kSlotCount) + " slots, found " + std::to_string(n));
        // Stops before reading any entry, since the checks by index below make sense only for a
        // full list.
        return;
    }
    std::set<std::string> names;
    for (size_t i = 0; i < n; ++i) {
        const StationJson s = j.At(i);
        d.slots.push_back(ReadSlot(s));
        const SlotDef& slot = d.slots.back();
        // The index alone fixes the kind: 0 to 5 must be fuel, 6 and 7 chargers, 8 the lift.
        // Reordering entries in the file within one kind passes this check, moving them across
        // kinds does not.
        const SlotKind want = SlotKindAt(static_cast<int>(i));
        if (slot.kind != want)
            s["kind"].Fail(std::string("slot ") + std::to_string(i) + " must be a " +
                           SlotKindName(want) +
                           " (the save file keeps six pumps, two "
                           "chargers and a lift in that order)");
        // `insert` reports false in `second` when the name is already in the set. Names have to be
        // unique because zones refer to slots by name.
        if (!names.insert(slot.name).second) s["name"].Fail("slot name used twice");
    }
}

// The box names given here are defaults that the file may override. `yikamabuton` and `walls` are
// lists, the rest single boxes.
WashDef ReadWash(const StationJson& j) {
    const Vec3 marker(8.0f, 6.0f, 1.0f);
    WashDef w;
    w.yikamabekle = ReadBox(j["yikamabekle"], "yikamabekle", marker);
    w.yikamabuton = ReadBoxes(j["yikamabuton"], "yikamabuton", marker);
    w.yikamaodeme = ReadBox(j["yikamaodeme"], "yikamaodeme", marker);
    w.bay = ReadBox(j["bay"], "WashBay", Vec3(6.0f, 6.0f, 6.0f));
    w.confirm = ReadBox(j["confirm"], "WashConfirm", Vec3(6.0f, 3.0f, 6.0f));
    w.button = ReadBox(j["button"], "WashButton", Vec3(3.0f, 2.0f, 3.0f));
    w.barrier = ReadBox(j["barrier"], "Barrier", Vec3(6.0f, 0.3f, 0.3f));
    w.coinSpot = ReadBox(j["coinSpot"], "WashCoins", Vec3(3.0f, 2.0f, 3.0f));
    w.walls = ReadBoxes(j["walls"], "WashWall", Vec3(1.0f));
    return w;
}

// Tells whether a zone's `opens` names something that exists: the fixed word "wash", a slot or a
// worker. It searches what has been read so far, so calling it before slots and workers are loaded
// would reject valid names.
bool KnownArea(const StationData& d, const std::string& name) {
    if (name == "wash") return true;
    for (const SlotDef& s : d.slots)
        if (s.name == name) return true;
    for (const WorkerDef& w : d.workers)
        if (w.name == name) return true;
    return false;
}

void ReadZones(const StationJson& j, StationData& d) {
    const size_t n = j.ArraySize();
    if (n != static_cast<size_t>(kZoneCount)) {
        j.Fail("expected " + std::to_string(kZoneCount) + " zones, found " + std::to_string(n));
        return;
    }
    for (size_t i = 0; i < n; ++i) {
        const StationJson z = j.At(i);
        ZoneDef def;
        def.title = z["title"].String();
        def.price = z["price"].Int();
        def.nextlevel = z["nextlevel"].Int();
        def.pad = ReadBox(z["pad"], "Zone" + std::to_string(i), Vec3(6.0f, 1.0f, 6.0f));
        def.camera = z["camera"].Vector3();
        def.opens = z["opens"].String();
        // Compares the text with the table entry at the same index, so a title is tied to its
        // place: zone 2 must be "car wash".
        if (def.title != kZoneTitles[i])
            z["title"].Fail(std::string("zone ") + std::to_string(i) + " must be a \"" +
                            kZoneTitles[i] + "\" (the order of the zone titles)");
        // Levels follow the zone order without gaps: zone 0 leads to level 1 and zone 12 to level
        // 13.
        if (def.nextlevel != static_cast<int>(i) + 1)
            z["nextlevel"].Fail("zone " + std::to_string(i) + " must lead to level " +
                                std::to_string(i + 1));
        if (def.price <= 0) z["price"].Fail("a price must be above 0");
        if (!KnownArea(d, def.opens))
            z["opens"].Fail("no slot, wash or worker \"" + def.opens + "\"");
        d.zones.push_back(def);
    }
}

void ReadWorkers(const StationJson& j, StationData& d) {
    for (size_t i = 0; i < j.ArraySize(); ++i) {
        const StationJson w = j.At(i);
        WorkerDef def;
        def.name = w["name"].String();
        def.role = w["role"].String();
        if (def.role != "pompaci" && def.role != "yikamaci")
            w["role"].Fail("a worker is a \"pompaci\" or a \"yikamaci\"");
        def.position = w["position"].Vector3();
        def.waitingArea = w["waitingArea"].Vector3();
        // A worker with one waiting spot gets the same point for both, so the second position is
        // never left unset.
        def.waitingArea2 = w.Vector3("waitingArea2", def.waitingArea);
        d.workers.push_back(def);
    }
}

void ReadGame(const StationJson& j, StationData& d) {
    const StationJson g = j["game"];
    // Each setting passes its current value as the fallback, so the defaults come from
    // `StationData`.
    d.startLevel = g.Int("startLevel", d.startLevel);
    d.spawnInterval = g["spawnInterval"].Int(d.spawnInterval);
    d.elektriklisure = g["elektriklisure"].Float(d.elektriklisure);
    d.countdownTime = g.Float("countdownTime", d.countdownTime);
    // Both ends are valid: 0 leaves every zone closed and 13 counts them all as opened.
    if (d.startLevel < 0 || d.startLevel > kZoneCount) g["startLevel"].Fail("must be 0 to 13");
    if (d.spawnInterval < 1) g["spawnInterval"].Fail("must be at least 1 second");
    if (d.elektriklisure <= 0.0f) g["elektriklisure"].Fail("must be above 0");
    // Pools and cars sit beside "game" at the top level of the file, so they are looked up from
    // `j` and not from `g`.
    const StationJson p = j["pools"];
    d.customerCars = p["customerCars"].Int(d.customerCars);
    d.passingCars = p["passingCars"].Int(d.passingCars);
    d.coinEffects = p["coinEffects"].Int(d.coinEffects);
    // One test covers the three pools, so the failure is reported on the "pools" object and not on
    // the entry that caused it.
    if (d.customerCars < 1 || d.passingCars < 1 || d.coinEffects < 1)
        p.Fail("every pool needs at least one entry");
    d.frontSensorWidth = j["cars"]["frontSensorWidth"].Float(d.frontSensorWidth);
    if (d.frontSensorWidth <= 0.0f) j["cars"]["frontSensorWidth"].Fail("must be above 0");
}

void ReadAttendant(const StationJson& j, StationData& d) {
    // A reference, so the values go straight into `d`; fallbacks are the attendant's initial
    // values.
    AttendantDef& a = d.attendant;
    a.position = j["position"].Vector3();
    a.speed = j["speed"].Float(a.speed);
    const StationJson c = j["camera"];
    a.kamerasagsol = c["kamerasagsol"].Float(a.kamerasagsol);
    a.kamerayuksekligi = c["kamerayuksekligi"].Float(a.kamerayuksekligi);
    a.kamerauzaklik = c["kamerauzaklik"].Float(a.kamerauzaklik);
    a.kameraninbaktigiyukseklik = c["kameraninbaktigiyukseklik"].Float(a.kameraninbaktigiyukseklik);
    a.fieldOfView = c.Float("fieldOfView", a.fieldOfView);
    if (a.speed <= 0.0f) j["speed"].Fail("must be above 0");
}

void ReadOffscreenMarkers(const StationJson& list, StationData& d) {
    static const std::pair<const char*, MarkerTarget> kNames[] = {
        {"waitingCustomers", MarkerTarget::WaitingCustomers},
        {"nextZone", MarkerTarget::NextZone},
        {"washBarrier", MarkerTarget::WashBarrier},
        {"lift", MarkerTarget::Lift}};
    for (size_t i = 0; i < list.ArraySize(); ++i) {
        const StationJson j = list.At(i);
        const std::string name = j.String();
        // Over a plain array `find_if` returns a pointer, and the end pointer means that no name
        // matched.
        const auto* hit = std::find_if(std::begin(kNames), std::end(kNames),
                                       [&](const auto& n) { return name == n.first; });
        if (hit == std::end(kNames)) {
            j.Fail("unknown marker target \"" + name +
                   "\" (waitingCustomers, nextZone, washBarrier or lift)");
            return;
        }
        // Any count above zero means the target is already in the list. Unlike most readers, this
        // one stops at the first bad entry; the accepted targets keep the file's order.
        if (std::count(d.offscreenMarkers.begin(), d.offscreenMarkers.end(), hit->second)) {
            j.Fail("marker target \"" + name + "\" listed twice");
            return;
        }
        d.offscreenMarkers.push_back(hit->second);
    }
}

// Reads every section in turn without stopping when one fails. Most of the order is free, but
// `ReadZones` must stay after `ReadSlots` and `ReadWorkers`, whose names it looks up.
void ReadAll(const StationJson& root, StationData& d) {
    ReadGame(root, d);
    ReadAttendant(root["attendant"], d);
    const StationJson mood = root["moodClocks"];
    d.pumpMood = ReadMood(mood["pump"]);
    d.fuelMood = ReadMood(mood["fuel"]);
    d.liftMood = ReadMood(mood["lift"]);
    d.washMood = ReadMood(mood["wash"]);
    d.customerSpawn = ReadBox(root["customerSpawn"], "CustomerSpawn", Vec3(6.0f, 4.0f, 14.0f));
    d.trafficSpawn = ReadBox(root["trafficSpawn"], "TrafficSpawn", Vec3(6.0f, 4.0f, 14.0f));
    ReadMarkers(root["roadMarkers"], d);
    ReadSurfaces(root["surfaces"], d);
    d.walls = ReadBoxes(root["walls"], "Wall", Vec3(1.0f));
    d.buildings = ReadBoxes(root["buildings"], "Building", Vec3(1.0f));
    ReadSlots(root["slots"], d);
    d.wash = ReadWash(root["wash"]);
    ReadWorkers(root["workers"], d);
    ReadZones(root["zones"], d);
    const StationJson desks = root["cashDesks"];
    for (size_t i = 0; i < desks.ArraySize(); ++i)
        d.cashDesks.push_back(desks.At(i).Vector3());
    // This list and "layers" may be missing from the file, in which case `d` keeps its initial
    // values for them.
    if (root.Has("offscreenMarkers")) ReadOffscreenMarkers(root["offscreenMarkers"], d);
    d.cat = root["cat"]["position"].Vector3();
    d.catTarget = root["cat"]["target"].Vector3();
    if (root.Has("layers")) ReadStationLayers(root["layers"], d.layers);
}

}  // namespace

// Maps a save-order index to its kind by running totals: with six pumps and two chargers the
// limits are 6 and 8. The range is not checked, so anything past the chargers counts as a lift.
SlotKind SlotKindAt(int index) {
    if (index < kFuelSlots) return SlotKind::Fuel;
    if (index < kFuelSlots + kChargerSlots) return SlotKind::Charger;
    return SlotKind::Lift;
}

// The names are the same words `ReadSlotKind` accepts, so error messages show what the file should
// contain. The final return covers a value outside the enum.
const char* SlotKindName(SlotKind kind) {
    switch (kind) {
        case SlotKind::Fuel:
            return "fuel";
        case SlotKind::Charger:
            return "charger";
        case SlotKind::Lift:
            return "lift";
    }
    return "fuel";
}

// Clears `error` first, because an empty string is what marks success below.
bool ParseStationData(const std::string& text, StationData& out, std::string& error) {
    error.clear();
    // The last two arguments turn exceptions off, so bad text yields a discarded value to test
    // for, and allow comments in the file.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false, true);
    if (doc.is_discarded()) {
        error = "not valid JSON";
        return false;
    }
    // Filled locally and moved out only on success, so a failed parse leaves the caller's `out` as
    // it was.
    StationData d;
    ReadAll(StationJson(doc, "", error), d);
    if (!error.empty()) return false;
    out = std::move(d);
    return true;
}

bool LoadStationData(const std::string& path, StationData& out, std::string& error) {
    // Binary mode passes the bytes on without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot be opened";
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (ParseStationData(text.str(), out, error)) return true;
    // Puts the file's path before the parser's message, which does not know where the text came
    // from.
    error = path + ": " + error;
    return false;
}

}  // namespace fc
