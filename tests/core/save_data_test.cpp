/*
 * Feeds edited save texts to ParseSaveData() and checks the record it returns and the keys its
 * warnings name. Three outcomes are told apart: a value of the wrong type or too large for its
 * field reads as 0 or false with a warning, one outside the game's limits is pulled to the limit
 * with a warning, and a missing or unknown key passes silently. The last tests put such damage
 * into a file, call LoadPlayerData() and then look at game state, log and storage.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "core/EconomyFixture.h"
#include "core/SaveData.h"

namespace fc::test {
namespace {

// Every field set, so that a field read as missing shows as 0 or false.
SaveData FullRecord() {
    // These values lie inside the reader's limits, so a test that changes one key gets no warnings
    // from the others. The anger count 1 at spot 3 stays under its 4 units.
    SaveData d;
    d.coin = 500;
    d.level = 2;
    d.positionX = 1.0f;
    d.positionY = 2.0f;
    d.positionZ = 3.0f;
    d.kareposy = -1.0f;
    d.totalreduc = 60;
    d.steptime = 0.01f;
    d.rotationY = 45.0f;
    d.paramiktari3 = 4;
    d.angerparamiktari3 = 1;
    d.paramiktari10 = 2;
    d.otoyikadi = true;
    d.pompatakti = true;
    d.angerpara = 80;
    d.oyladi = true;
    d.currenttime = 12.0f;
    return d;
}

// The full record's text with one key's value replaced.
std::string WithValue(const std::string& key, const nlohmann::json& value) {
    // The key must be one that ToJson() writes: operator[] would append a misspelt one as a new
    // key, which the reader ignores.
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(ToJson(FullRecord()));
    doc[key] = value;
    return doc.dump(4);
}

// Matches the key together with its quotes, so a warning about "paramiktari10" or
// "angerparamiktari1" does not count for "paramiktari1".
bool Names(const std::vector<std::string>& warnings, const std::string& key) {
    for (const std::string& w : warnings)
        if (w.find("\"" + key + "\"") != std::string::npos) return true;
    return false;
}

// One damaged value, held as json so that a single table can mix text, numbers, null and arrays.
// The name becomes part of the test's name, so it must be unique and use only letters, digits and
// underscores.
struct BadValueCase {
    const char* name;
    const char* key;
    nlohmann::json value;
    std::function<bool(const SaveData&)> readAsMissing;
};

class SaveDataBadValueTest : public ::testing::TestWithParam<BadValueCase> {};

TEST_P(SaveDataBadValueTest, CountsAsMissingWithAWarningNamingTheKey) {
    const BadValueCase& c = GetParam();
    const SaveDataReading r = ParseSaveData(WithValue(c.key, c.value));
    ASSERT_TRUE(r.data);
    EXPECT_TRUE(c.readAsMissing(*r.data));
    // ASSERT, not EXPECT: the next line indexes warnings[0], which an empty list does not have.
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_TRUE(Names(r.warnings, c.key)) << r.warnings[0];
    // The rest of the record is untouched.
    EXPECT_EQ(r.data->totalreduc, 60);
    EXPECT_EQ(r.data->paramiktari3, c.key == std::string("paramiktari3") ? 0 : 4);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SaveDataBadValueTest,
    ::testing::Values(
        BadValueCase{"coin_text", "coin", "lots", [](const SaveData& d) { return d.coin == 0; }},
        BadValueCase{"level_fraction", "level", 2.5,
                     [](const SaveData& d) { return d.level == 0; }},
        BadValueCase{"int_beyond_range", "paramiktari5", 4294967296LL,
                     [](const SaveData& d) { return d.paramiktari5 == 0; }},
        BadValueCase{"int_below_range", "angerpara", -3000000000LL,
                     [](const SaveData& d) { return d.angerpara == 0; }},
        BadValueCase{"float_null", "positionX", nullptr,
                     [](const SaveData& d) { return d.positionX == 0.0f; }},
        BadValueCase{"float_infinite", "positionY", 1e39,
                     [](const SaveData& d) { return d.positionY == 0.0f; }},
        BadValueCase{"float_minus_infinite", "positionZ", -1e300,
                     [](const SaveData& d) { return d.positionZ == 0.0f; }},
        BadValueCase{"float_array", "kareposy", nlohmann::json::array({1}),
                     [](const SaveData& d) { return d.kareposy == 0.0f; }},
        BadValueCase{"float_bool", "currenttime", true,
                     [](const SaveData& d) { return d.currenttime == 0.0f; }},
        BadValueCase{"flag_number", "otoyikadi", 1, [](const SaveData& d) { return !d.otoyikadi; }},
        BadValueCase{"flag_text", "oyladi", "yes", [](const SaveData& d) { return !d.oyladi; }},
        BadValueCase{"int_object", "coin", nlohmann::json::object(),
                     [](const SaveData& d) { return d.coin == 0; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaveData, WholeNumbersAreAcceptedAsFloats) {
    const SaveDataReading r = ParseSaveData(WithValue("currenttime", 90));
    ASSERT_TRUE(r.data);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_FLOAT_EQ(r.data->currenttime, 90.0f);
}

// Absence is not damage: it gives the same 0 or false as a wrong-typed value, but no warning.
TEST(SaveData, MissingKeysLeaveZeroAndFalseWithoutWarnings) {
    const SaveDataReading r = ParseSaveData("{\"coin\": 12, \"unknown\": \"kept out\"}");
    ASSERT_TRUE(r.data);
    EXPECT_TRUE(r.warnings.empty());
    EXPECT_EQ(r.data->coin, 12);
    EXPECT_EQ(r.data->level, 0);
    EXPECT_FALSE(r.data->oyladi);
    EXPECT_EQ(r.data->currenttime, 0.0f);
}

struct ClampCase {
    const char* key;
    long long value;
    int kept;
    bool warned;
};

class SaveDataRangeTest : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SaveDataRangeTest, ValuesAreKeptToWhatTheGameCanReach) {
    const ClampCase& c = GetParam();
    const SaveDataReading r = ParseSaveData(WithValue(c.key, c.value));
    ASSERT_TRUE(r.data);
    const nlohmann::ordered_json back = nlohmann::ordered_json::parse(ToJson(*r.data));
    EXPECT_EQ(back[c.key].get<long long>(), c.kept);
    EXPECT_EQ(Names(r.warnings, c.key), c.warned);
}

// Limits are tried on both sides: 10000 units stay, 10001 becomes 10000. The anger limit depends
// on the record itself: spot 1 has 0 units in FullRecord(), so even 1 anger unit is cut to 0.
// 2000000000 still fits an int and is clamped, while 4294967296 in the table above is dropped.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SaveDataRangeTest,
    ::testing::Values(
        ClampCase{"paramiktari1", -5, 0, true}, ClampCase{"paramiktari10", 10001, 10000, true},
        ClampCase{"angerparamiktari10", -1, 0, true},
        ClampCase{"paramiktari9", 10000, 10000, false},
        ClampCase{"paramiktari5", 2000000000, 10000, true},
        // No more anger units than units at the spot (4).
        ClampCase{"angerparamiktari3", 20000, 4, true}, ClampCase{"angerparamiktari3", 5, 4, true},
        ClampCase{"angerparamiktari3", 4, 4, false}, ClampCase{"angerparamiktari1", 1, 0, true},
        ClampCase{"level", -1, 0, true}, ClampCase{"level", 99, 13, true},
        ClampCase{"level", 13, 13, false}, ClampCase{"coin", -40, 0, true},
        ClampCase{"coin", 2147483647, kMaxBalance, true},
        ClampCase{"coin", kMaxBalance, kMaxBalance, false}, ClampCase{"angerpara", 999, 200, true},
        ClampCase{"angerpara", -1, 0, true}, ClampCase{"angerpara", 200, 200, false},
        ClampCase{"totalreduc", -5, 0, true}));

TEST(SaveData, CountdownBeyondAFullOneIsCut) {
    // 1e30 is huge but fits a float, so it is cut to the limit; 1e39 would not fit and would read
    // as 0.
    for (const double t : {1e30, 181.0}) {
        const SaveDataReading r = ParseSaveData(WithValue("currenttime", t));
        ASSERT_TRUE(r.data);
        EXPECT_EQ(r.data->currenttime, kMaxCountdown) << t;
        EXPECT_TRUE(Names(r.warnings, "currenttime")) << t;
    }
    // The last step of a countdown may overshoot zero, and the game saves that.
    const SaveDataReading r = ParseSaveData(WithValue("currenttime", -0.5));
    ASSERT_TRUE(r.data);
    EXPECT_EQ(r.data->currenttime, -0.5f);
    EXPECT_TRUE(r.warnings.empty());
}

// The marker -1 cannot clash with a real result, because the reader keeps these keys at 0 or
// above.
struct WholeCase {
    const char* key;
    nlohmann::json value;
    long long kept;  // -1: ignored with a warning
};

// Other writers put integers as floats (1e3, 10.0); an integral value is the same number.
TEST(SaveData, IntegerKeysTakeFloatsWithIntegralValues) {
    // 1.5 has a fraction, 1e300 fits no integer type and 9.2e18 fits 64 bits but not an int, so
    // these three are dropped to 0 rather than rounded or clamped.
    const WholeCase cases[] = {{"coin", 1e3, 1000},          {"level", 2.0, 2},
                               {"paramiktari3", 4.0, 4},     {"angerpara", -0.0, 0},
                               {"totalreduc", 1.5, -1},      {"coin", 1e300, -1},
                               {"paramiktari10", 9.2e18, -1}};
    for (const WholeCase& c : cases) {
        const SaveDataReading r = ParseSaveData(WithValue(c.key, c.value));
        ASSERT_TRUE(r.data) << c.key;
        const nlohmann::ordered_json back = nlohmann::ordered_json::parse(ToJson(*r.data));
        if (c.kept < 0) {
            EXPECT_EQ(back[c.key].get<long long>(), 0) << c.key << " " << c.value;
            EXPECT_TRUE(Names(r.warnings, c.key)) << c.key << " " << c.value;
        } else {
            EXPECT_EQ(back[c.key].get<long long>(), c.kept) << c.key << " " << c.value;
            EXPECT_TRUE(r.warnings.empty()) << c.key << " " << c.value;
        }
    }
}

// Four damaged keys still leave a usable save: Coin() ends at 0, not at the 100 of a first start.
TEST(SaveFile, DamagedValuesAreLoggedAndTheRestIsRestored) {
    EconomyScene s;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(ToJson(FullRecord()));
    doc["coin"] = "a lot";
    doc["paramiktari1"] = -7;
    doc["angerparamiktari1"] = 2000000000;
    doc["positionX"] = 1e39;
    s.WriteSave(doc.dump(4));
    s.save->LoadPlayerData();
    for (const char* key : {"coin", "paramiktari1", "angerparamiktari1", "positionX"})
        EXPECT_TRUE(s.log.Contains(LogLevel::Warning, std::string("\"") + key + "\"")) << key;
    EXPECT_EQ(s.gm->Coin(), 0);
    EXPECT_EQ(s.gm->level, 2);
    EXPECT_EQ(s.slots[0]->paramiktari, 0);
    // No anger units beyond the (dropped) units.
    EXPECT_EQ(s.slots[0]->angerparamiktari, 0);
    // Spot 3 brings 4 piles and the wash 2; the -7 at spot 1 became 0 and adds none.
    EXPECT_EQ(s.DrawnPiles(), 4 + 2);
    EXPECT_NEAR(s.attendant->transform().position().x, 0.0f, 1e-6f);
    EXPECT_NEAR(s.attendant->transform().position().y, 2.0f, 1e-6f);
    EXPECT_TRUE(s.storage.Exists("saveData.json"));
}

// What the reader dropped or corrected would be gone with the next save: the file as it was
// is copied aside first, and a clean file leaves no copy.
TEST(SaveFile, AReadThatDroppedValuesKeepsTheFileAsItWas) {
    EconomyScene s;
    nlohmann::ordered_json doc = nlohmann::ordered_json::parse(ToJson(FullRecord()));
    doc["angerparamiktari1"] = 3;  // more angry payments than payments
    const std::string original = doc.dump(4);
    s.WriteSave(original);
    s.save->LoadPlayerData();
    // Compared as text, so the copy has to hold the file's exact content and not a rewritten
    // record.
    EXPECT_EQ(s.Text("saveData.json.corrupt"), original);
    EXPECT_TRUE(s.log.Contains(LogLevel::Warning, s.storage.PathOf("saveData.json.corrupt")));
    EXPECT_EQ(s.gm->Coin(), 500);
    s.save->SavePlayerData(s.gm->Coin(), s.gm->level, Vec3(0.0f));
    EXPECT_EQ(s.Text("saveData.json.corrupt"), original);
    EXPECT_NE(s.ReadSave(), original);

    EconomyScene clean;
    clean.WriteSave(ToJson(FullRecord()));
    clean.save->LoadPlayerData();
    EXPECT_FALSE(clean.storage.Exists("saveData.json.corrupt"));
    EXPECT_EQ(clean.gm->Coin(), 500);
}

}  // namespace
}  // namespace fc::test
