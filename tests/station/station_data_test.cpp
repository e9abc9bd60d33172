// Reading data/station.json: the shipped file, and the clear errors for files that break the
// rules the scene relies on.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "station/StationData.h"

namespace fc {
namespace {

// Checks the reader of the station file with three kinds of input: the shipped file as it is,
// copies of it with one thing changed, and text or paths that can't be read at all. The changed
// copies go from text to a JSON tree, through an edit, and back to text for ParseStationData, so
// they take the same route as real file contents. Starting from a valid file means the edit is the
// sole reason for a refusal. LoadStationData is used where the path itself matters.
std::string ShippedText() {
    std::ifstream in(FORECOURT_DATA_DIR "/station.json");
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The third argument lets the parser throw and the fourth makes it skip comments. A file that
// can't be opened gives empty text, which throws here instead of passing on an empty document.
nlohmann::json ShippedJson() {
    return nlohmann::json::parse(ShippedText(), nullptr, true, true);
}

TEST(StationData, ShippedFileHasTheNineSlotsAndThirteenZones) {
    StationData d;
    std::string error;
    ASSERT_TRUE(LoadStationData(FORECOURT_DATA_DIR "/station.json", d, error)) << error;
    // Asserted before the loop, which indexes up to kSlotCount.
    ASSERT_EQ(d.slots.size(), 9u);
    for (int i = 0; i < kSlotCount; ++i)
        EXPECT_EQ(d.slots[static_cast<size_t>(i)].kind, SlotKindAt(i)) << "slot " << i;
    ASSERT_EQ(d.zones.size(), 13u);
    EXPECT_EQ(d.startLevel, 0);
    EXPECT_FLOAT_EQ(d.elektriklisure, 60.0f);
    EXPECT_GE(d.customerCars, 12);
    // Starting at 0 makes the first price positive, and the strict comparison then refuses equal
    // neighbours as well as falling prices.
    int previous = 0;
    for (const ZoneDef& z : d.zones) {
        EXPECT_GT(z.price, previous) << "zones grow dearer as the station grows";
        previous = z.price;
    }
}

// One way to spoil the file: edit changes a fresh copy of the document in place, and mentions is a
// fragment the error must contain, usually the path of the offending value. The name becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct BrokenCase {
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* mentions;
};

// Cases that look alike test different rules. "charger" is a known kind in a fuel slot's place,
// while "gas" is no kind at all. Swapping two titles is reported at the first of them, zones[1].
// Zone 4 must lead to level 5, so 9 is refused. Start level 14 is one past the thirteen zones.
const BrokenCase kBroken[] = {
    {"MissingSlot", [](nlohmann::json& j) { j["slots"].erase(8); }, "expected 9 slots"},
    {"ChargerWherePumpBelongs", [](nlohmann::json& j) { j["slots"][0]["kind"] = "charger"; },
     "slots[0].kind: slot 0 must be a fuel"},
    {"UnknownSlotKind", [](nlohmann::json& j) { j["slots"][0]["kind"] = "gas"; },
     "unknown slot kind"},
    {"SlotNameTwice", [](nlohmann::json& j) { j["slots"][1]["name"] = j["slots"][0]["name"]; },
     "slots[1].name"},
    {"MissingMarker", [](nlohmann::json& j) { j["slots"][2].erase("girisyeri"); },
     "slots[2].girisyeri: missing"},
    {"MarkerPositionNotAVector",
     [](nlohmann::json& j) { j["slots"][3]["pompadonus"]["position"] = "here"; },
     "slots[3].pompadonus.position: expected an array of 3 numbers"},
    {"FlatMarker",
     [](nlohmann::json& j) {
         // A single zero, here the middle one, is enough to make the size invalid.
         j["roadMarkers"][0]["size"] = {8, 0, 1};
     },
     "roadMarkers[0].size"},
    {"MisspeltMarkerTag", [](nlohmann::json& j) { j["roadMarkers"][1]["tag"] = "hizlann"; },
     "roadMarkers[1].tag: unknown marker tag \"hizlann\""},
    // Tags are compared exactly, so a change of case is a different tag.
    {"MarkerTagInOtherCase", [](nlohmann::json& j) { j["roadMarkers"][0]["tag"] = "finish"; },
     "roadMarkers[0].tag: unknown marker tag \"finish\""},
    {"MarkerWithoutTag", [](nlohmann::json& j) { j["roadMarkers"][2].erase("tag"); },
     "roadMarkers[2].tag: missing"},
    {"ZoneTitlesOutOfOrder",
     [](nlohmann::json& j) { std::swap(j["zones"][1]["title"], j["zones"][2]["title"]); },
     "zones[1].title"},
    {"ZoneLeadsToWrongLevel", [](nlohmann::json& j) { j["zones"][4]["nextlevel"] = 9; },
     "zones[4].nextlevel"},
    {"FreeZone", [](nlohmann::json& j) { j["zones"][0]["price"] = 0; }, "zones[0].price"},
    {"UnknownMarkerTarget", [](nlohmann::json& j) { j["offscreenMarkers"][1] = "cat"; },
     "offscreenMarkers[1]"},
    {"MarkerTargetTwice", [](nlohmann::json& j) { j["offscreenMarkers"][2] = "lift"; },
     "listed twice"},
    {"ZoneOpensNothingKnown", [](nlohmann::json& j) { j["zones"][5]["opens"] = "Garage"; },
     "zones[5].opens"},
    {"FractionalPool", [](nlohmann::json& j) { j["pools"]["customerCars"] = 12.5; },
     "pools.customerCars: expected a whole number"},
    {"EmptyPool", [](nlohmann::json& j) { j["pools"]["passingCars"] = 0; }, "pools"},
    {"ZeroMoodTimer", [](nlohmann::json& j) { j["moodClocks"]["lift"]["sadtimer"] = 0; },
     "moodClocks.lift"},
    {"NoSpawnInterval", [](nlohmann::json& j) { j["game"].erase("spawnInterval"); },
     "game.spawnInterval: missing"},
    {"LevelBeyondZones", [](nlohmann::json& j) { j["game"]["startLevel"] = 14; },
     "game.startLevel"},
    {"UnknownSurface", [](nlohmann::json& j) { j["surfaces"][0]["kind"] = "ice"; },
     "surfaces[0].kind"},
    {"UnknownWorkerRole", [](nlohmann::json& j) { j["workers"][0]["role"] = "boss"; },
     "workers[0].role"},
};

class StationDataBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(StationDataBroken, IsRejectedWithThePlaceNamed) {
    // Parsed anew for each case, so an edit can't leak into the next.
    nlohmann::json j = ShippedJson();
    GetParam().edit(j);
    StationData d;
    // A marker value: it survives only if the parser leaves the caller's data alone until the
    // whole file has been accepted.
    d.spawnInterval = 77;
    std::string error;
    EXPECT_FALSE(ParseStationData(j.dump(), d, error));
    EXPECT_NE(error.find(GetParam().mentions), std::string::npos) << error;
    EXPECT_EQ(d.spawnInterval, 77) << "a rejected file changes nothing";
}

// The last argument names each run after its case, so a failure shows MissingSlot and not a bare
// index.
INSTANTIATE_TEST_SUITE_P(Files, StationDataBroken, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StationData, NotJsonAndMissingFileAreReported) {
    StationData d;
    std::string error;
    // The text breaks off after a key. The message has no path because the parser sees only text;
    // the loader below puts the path in front.
    EXPECT_FALSE(ParseStationData("{\"game\": ", d, error));
    EXPECT_EQ(error, "not valid JSON");
    EXPECT_FALSE(LoadStationData("/nonexistent/station.json", d, error));
    EXPECT_EQ(error, "/nonexistent/station.json: cannot be opened");
}

TEST(StationData, CommentsAreAllowedAndMissingOptionalValuesKeepDefaults) {
    nlohmann::json j = ShippedJson();
    j["game"].erase("countdownTime");
    j["slots"][0]["volume"].erase("heading");
    StationData d;
    std::string error;
    // The newline ends the comment. dump() writes the document on a single line, so without it the
    // whole document would be part of the comment.
    ASSERT_TRUE(ParseStationData("// a note\n" + j.dump(), d, error)) << error;
    EXPECT_FLOAT_EQ(d.countdownTime, 180.0f);
    EXPECT_FLOAT_EQ(d.slots[0].volume.heading, 0.0f);
}

}  // namespace
}  // namespace fc
