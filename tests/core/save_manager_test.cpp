/*
 * Drives SavePlayerData() and LoadPlayerData() on whole EconomyScene stations and checks game
 * state, files and log together. A save goes to a temporary file first and then takes the place of
 * saveData.json, so a refused step leaves the old save whole. A load restores the values in a
 * fixed order, since some steps act on values set before them; without a usable save it falls back
 * to a first start with 100 coins. A file that cannot be read is moved to a .corrupt name, and
 * until that works no later save may overwrite it.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "core/EconomyFixture.h"
#include "core/SaveData.h"

namespace fc::test {
namespace {

using Files = std::vector<std::string>;

// Compares each axis on its own. An eps of 0 demands equal values, which some callers use for
// positions that must come back exactly.
void ExpectNear(const Vec3& a, const Vec3& b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// A station part-way through: level 1, zone 1 half paid, coins waiting at slot 2 and the wash.
void MakeKnownState(EconomyScene& s) {
    // The level goes first because Coin(250) acts on the current level's zone. The zone's own
    // progress follows after that call, in the same order as a restore.
    s.gm->level = 1;
    s.gm->Coin(250);
    s.acs[1]->sr->transform().localPosition.y = -1.75f;
    s.acs[1]->totalReduction = 150;
    s.acs[1]->stepTimer = 0.05f;
    // A different count at each slot exposes swapped keys: slot 0 is saved as paramiktari1 with 0,
    // slot 8 as paramiktari9 with 8. The wash is saved as paramiktari10.
    for (int i = 0; i < kSlotCount; ++i)
        s.slots[i]->paramiktari = i;
    s.slots[2]->angerparamiktari = 1;
    s.wash->paramiktari = 3;
    s.wash->angerparamiktari = 2;
    s.gm->otoyikadi = true;
    s.gm->Angerpara(120);
    s.gm->oyladi = true;
    s.gm->currentTime = 42.5f;
}

// The file MakeKnownState() must produce, compared character by character: key order, four-space
// indent and the final newline all count. Floats appear in short form, 0.05 and not the longer
// digits of the float widened to double.
const char* const kKnownStateText = R"({
    "coin": 250,
    "level": 1,
    "positionX": 1.5,
    "positionY": 0.0,
    "positionZ": -2.25,
    "kareposy": -1.75,
    "totalreduc": 150,
    "steptime": 0.05,
    "rotationY": 0.0,
    "paramiktari1": 0,
    "paramiktari2": 1,
    "paramiktari3": 2,
    "paramiktari4": 3,
    "paramiktari5": 4,
    "paramiktari6": 5,
    "paramiktari7": 6,
    "paramiktari8": 7,
    "paramiktari9": 8,
    "paramiktari10": 3,
    "angerparamiktari1": 0,
    "angerparamiktari2": 0,
    "angerparamiktari3": 1,
    "angerparamiktari4": 0,
    "angerparamiktari5": 0,
    "angerparamiktari6": 0,
    "angerparamiktari7": 0,
    "angerparamiktari8": 0,
    "angerparamiktari9": 0,
    "angerparamiktari10": 2,
    "otoyikadi": true,
    "pompatakti": false,
    "angerpara": 120,
    "oyladi": true,
    "currenttime": 42.5
}
)";

TEST(SaveFile, WritesTheKeysInOrderPrettyPrinted) {
    EconomyScene s;
    MakeKnownState(s);
    // The position is handed in by the caller, whereas the heading, zone progress and counters are
    // read from the scene.
    s.save->SavePlayerData(s.gm->Coin(), s.gm->level, Vec3(1.5f, 0.0f, -2.25f));
    EXPECT_EQ(s.ReadSave(), kKnownStateText);
    EXPECT_EQ(s.Files(), Files{"saveData.json"});
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Oyuncu verisi güvenli bir şekilde kaydedildi: " +
                                                   s.storage.PathOf("saveData.json")));
}

TEST(SaveData, FloatsReadBackExactly) {
    // Covers the edges of float: 1e-45 becomes the smallest subnormal, 3.4028235e38 is the largest
    // finite value, and 16777217 is already rounded to 16777216 by the compiler. Bits are compared
    // because == treats -0.0 and 0.0 as equal. The check for no warnings also shows that negative
    // and extreme values are within bounds for these four fields.
    const float values[] = {0.1f,     -0.2f,    1.0f / 3.0f,   1e-7f,       123456.789f,
                            -0.0f,    1e-45f,   3.4028235e38f, 16777217.0f, 0.30000001f,
                            2.5e-39f, 98.7654f, -1234.5677f,   7.0000005f,  7.038531e-26f};
    for (float v : values) {
        SaveData d;
        d.positionX = v;
        d.kareposy = -v;
        d.steptime = v * 0.5f;
        d.rotationY = v;
        const SaveDataReading r = ParseSaveData(ToJson(d));
        ASSERT_TRUE(r.data) << v;
        EXPECT_TRUE(r.warnings.empty()) << v;
        EXPECT_EQ(std::bit_cast<uint32_t>(r.data->positionX), std::bit_cast<uint32_t>(v)) << v;
        EXPECT_EQ(std::bit_cast<uint32_t>(r.data->kareposy), std::bit_cast<uint32_t>(-v)) << v;
        EXPECT_EQ(std::bit_cast<uint32_t>(r.data->steptime), std::bit_cast<uint32_t>(v * 0.5f));
        EXPECT_EQ(std::bit_cast<uint32_t>(r.data->rotationY), std::bit_cast<uint32_t>(v));
    }
}

TEST(SaveFile, SaveThenRestoreBringsTheStationBack) {
    std::string text;
    {
        // The first station lives in its own block, so only the file's text reaches the second
        // one.
        EconomyScene a;
        MakeKnownState(a);
        a.body->transform().SetLocalEulerAngles(Vec3(0.0f, 90.0f, 0.0f));
        a.save->SavePlayerData(a.gm->Coin(), a.gm->level, Vec3(4.0f, 0.5f, -6.0f));
        text = a.ReadSave();
    }
    EconomyScene b;
    b.WriteSave(text);
    b.save->LoadPlayerData();
    EXPECT_EQ(b.gm->Coin(), 250);
    EXPECT_EQ(b.gm->level, 1);
    EXPECT_EQ(b.acs[1]->totalReduction, 150);
    EXPECT_FLOAT_EQ(b.acs[1]->stepTimer, 0.05f);
    // The file stores only the height of this object, as kareposy; x and z are the scene's own
    // values and must stay untouched.
    ExpectNear(b.acs[1]->sr->transform().localPosition, Vec3(-0.2f, -1.75f, 0.2f), 0.0f);
    for (int i = 0; i < kSlotCount; ++i)
        EXPECT_EQ(b.slots[i]->paramiktari, i);
    EXPECT_EQ(b.slots[2]->angerparamiktari, 1);
    EXPECT_EQ(b.wash->paramiktari, 3);
    EXPECT_EQ(b.wash->angerparamiktari, 2);
    EXPECT_TRUE(b.gm->otoyikadi);
    EXPECT_FALSE(b.gm->pompatakti);
    EXPECT_TRUE(b.gm->oyladi);
    EXPECT_EQ(b.gm->Angerpara(), 120);
    EXPECT_FLOAT_EQ(b.gm->currentTime, 42.5f);
    EXPECT_NEAR(b.body->transform().localEulerAngles().y, 90.0f, 1e-3f);
    ExpectNear(b.attendant->transform().position(), Vec3(4.0f, 0.5f, -6.0f));
    EXPECT_EQ(b.DrawnPiles(), 0 + 1 + 2 + 3 + 4 + 5 + 6 + 7 + 8 + 3);
    // Slot 0 has no coins, so eight slots and the wash make nine roots for 39 piles.
    EXPECT_EQ(b.Piles().size(), 9u) << "one pile root for each spot with coins";
}

// Each anger count stays within the units at its spot, and the fund and countdown within their
// limits, so the reader changes nothing and the tests see these exact values.
SaveData RestoreState() {
    SaveData d;
    d.coin = 777;
    d.level = 3;
    d.positionX = 4.0f;
    d.positionY = 0.5f;
    d.positionZ = -6.0f;
    d.kareposy = -1.25f;
    d.totalreduc = 95;
    d.steptime = 0.07f;
    d.rotationY = 90.0f;
    d.paramiktari3 = 2;
    d.angerparamiktari3 = 1;
    d.paramiktari10 = 1;
    d.angerparamiktari10 = 1;
    d.otoyikadi = true;
    d.pompatakti = true;
    d.angerpara = 150;
    d.oyladi = true;
    d.currenttime = 42.5f;
    return d;
}

TEST(SaveFile, RestoreAppliesEveryValueInItsOrder) {
    EconomyScene s(4);
    s.WriteSave(ToJson(RestoreState()));
    s.save->LoadPlayerData();

    // Level before Coin: the saved level's zone is the one revealed, with a fly-over.
    EXPECT_EQ(s.gm->level, 3);
    EXPECT_EQ(s.cointext->text, "777");
    EXPECT_TRUE(s.zones[3]->activeSelf());
    EXPECT_TRUE(s.player->camsabit);
    // Zone progress after Coin: the label shows the saved price, not the scene's.
    EXPECT_EQ(s.PriceLabel(3)->text, "95");
    EXPECT_EQ(s.acs[3]->totalReduction, 95);
    EXPECT_FLOAT_EQ(s.acs[3]->stepTimer, 0.07f);
    ExpectNear(s.acs[3]->sr->transform().localPosition, Vec3(-0.2f, -1.25f, 0.2f), 0.0f);
    // Flags before LoadLevel: opening the third area does not ask a player who has rated.
    EXPECT_TRUE(s.gm->otoyikadi);
    EXPECT_TRUE(s.gm->pompatakti);
    EXPECT_TRUE(s.gm->oyladi);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(s.areas[k]->activeSelf()) << k;
    EXPECT_FALSE(s.areas[3]->activeSelf());
    EXPECT_TRUE(s.slots[2]->enabled());
    EXPECT_FALSE(s.slots[3]->enabled());
    // Lets time pass first, so that a rating prompt opened by the restore would have begun to grow
    // from zero scale.
    s.Run(0.3f);
    ExpectNear(s.rateus->transform().localScale, Vec3(0.0f));
    // Counters before Money: two piles at slot 2, one at the wash, with their pile indices.
    EXPECT_EQ(s.slots[2]->paramiktari, 2);
    EXPECT_EQ(s.slots[2]->angerparamiktari, 1);
    EXPECT_EQ(s.wash->angerparamiktari, 1);
    const std::vector<GameObject*> piles = s.Piles();
    ASSERT_EQ(piles.size(), 2u);
    ExpectNear(piles[0]->transform().position(), s.slots[2]->coinalma->transform().position());
    // Piles at one spot share a root, so the two piles at slot 2 show up as twice the coins under
    // one object.
    EXPECT_EQ(piles[0]->childCount(), 2 * kCoinsPerPile);
    ExpectNear(piles[1]->transform().position(), s.wash->coinalma->transform().position());
    EXPECT_EQ(piles[1]->childCount(), kCoinsPerPile);
    // The fund through the property (online: panel shown, ad requested).
    EXPECT_EQ(s.gm->Angerpara(), 150);
    EXPECT_TRUE(s.angerPanel->activeSelf());
    EXPECT_EQ(s.angertext->text, "150");
    EXPECT_EQ(s.ad->rewardedLoadRequests(), 1);
    // Heading and place.
    EXPECT_NEAR(s.body->transform().localEulerAngles().y, 90.0f, 1e-3f);
    ExpectNear(s.attendant->transform().position(), Vec3(4.0f, 0.5f, -6.0f));
    // The countdown goes on from the saved time.
    EXPECT_FALSE(s.timerButton->interactable);
    // With the 0.3 s above this makes 1.1 s: one full second comes off the countdown, 42.5 - 1 =
    // 41.5, shown as 00:41. It also outlasts the 1-s fly-in checked next.
    s.Run(0.8f);
    EXPECT_EQ(s.timerText->text, "00:41");
    // Coin 0 of each pile has landed from its 1-s fly-in at its pile index's height.
    // The second pile at slot 2 lies on the first.
    EXPECT_NEAR(piles[0]->child(0)->transform().localPosition.y, 0.1f, 1e-6f);
    // Child kCoinsPerPile is the first coin of the second pile, one pile step of 0.1 above the
    // first pile's 0.1.
    EXPECT_NEAR(piles[0]->child(kCoinsPerPile)->transform().localPosition.y, 0.2f, 1e-6f);
    EXPECT_NEAR(piles[1]->child(0)->transform().localPosition.y, 0.1f, 1e-6f);
}

TEST(SaveFile, RestoredFundOfflineIsKeptWithoutThePanel) {
    EconomyScene s;
    s.device.reachable = false;
    // Hidden beforehand, so that a visible panel afterwards could only come from the restore.
    s.angerPanel->SetActive(false);
    s.WriteSave(ToJson(RestoreState()));
    s.save->LoadPlayerData();
    EXPECT_EQ(s.gm->Angerpara(), 150);
    EXPECT_FALSE(s.angerPanel->activeSelf());
    EXPECT_EQ(s.ad->rewardedLoadRequests(), 0);
}

TEST(SaveFile, RestoredZeroCountdownStartsAfresh) {
    EconomyScene s;
    SaveData d = RestoreState();
    // A saved 0 means no countdown is under way, so the full 180 s begin again. A save without the
    // key also reads as 0 and takes the same path.
    d.currenttime = 0.0f;
    s.WriteSave(ToJson(d));
    s.save->LoadPlayerData();
    EXPECT_FLOAT_EQ(s.gm->currentTime, 180.0f);
    s.Run(1.1f);
    EXPECT_EQ(s.timerText->text, "02:59");
}

// A first start also starts the penalty-fund countdown: without it the collect button would stay
// blank and disabled until the game was restarted.
TEST(SaveFile, FirstStartGivesHundredCoinsAndStartsTheCountdown) {
    EconomyScene s;
    s.save->LoadPlayerData();
    EXPECT_EQ(s.gm->Coin(), 100);
    EXPECT_EQ(s.cointext->text, "100");
    EXPECT_TRUE(s.zones[0]->activeSelf());
    EXPECT_EQ(s.PriceLabel(0)->text, "100");
    // Exactly one routine: a second countdown on the same manager would take time off twice.
    EXPECT_EQ(s.scene.routines().CountOf(s.gm), 1);
    EXPECT_FALSE(s.timerButton->interactable);
    EXPECT_TRUE(s.Piles().empty());
    // The first start itself writes nothing; a file appears only with the first save.
    EXPECT_TRUE(s.Files().empty());
    s.Run(1.0f);
    EXPECT_EQ(s.timerText->text, "02:59");
    s.Run(179.0f);
    EXPECT_EQ(s.timerText->text, "Topla");
    EXPECT_TRUE(s.timerButton->interactable);
}

TEST(SaveFile, FirstStartWithEveryZoneOpenLeavesTheZonesAlone) {
    EconomyScene s;
    // Zone indices end at 12, so at level 13 there is no next zone for the new coins to reveal.
    s.gm->level = 13;
    s.save->LoadPlayerData();
    EXPECT_EQ(s.gm->Coin(), 100);
    for (GameObject* z : s.zones)
        EXPECT_FALSE(z->activeSelf());
    EXPECT_FALSE(s.player->camsabit);
}

TEST(SaveFile, LevelThirteenSavesZoneZeroAndRestoresNoProgress) {
    std::string text;
    {
        EconomyScene a(13);
        a.gm->level = 13;
        a.acs[0]->totalReduction = 40;
        a.acs[0]->stepTimer = 0.125f;
        a.acs[0]->sr->transform().localPosition.y = -0.5f;
        // A decoy: at level 13 the save falls back to zone 0, so totalreduc must be 40 and not
        // this 7.
        a.acs[12]->totalReduction = 7;
        a.save->SavePlayerData(900, 13, Vec3(0.0f));
        text = a.ReadSave();
    }
    const SaveDataReading r = ParseSaveData(text);
    ASSERT_TRUE(r.data);
    EXPECT_EQ(r.data->totalreduc, 40);
    EXPECT_FLOAT_EQ(r.data->steptime, 0.125f);
    EXPECT_FLOAT_EQ(r.data->kareposy, -0.5f);

    EconomyScene b(13);
    b.WriteSave(text);
    b.save->LoadPlayerData();
    EXPECT_EQ(b.gm->level, 13);
    EXPECT_EQ(b.gm->Coin(), 900);
    for (GameObject* area : b.areas)
        EXPECT_TRUE(area->activeSelf());
    // The saved 40 and -0.5 are not applied to zone 0, which keeps its full price and its height
    // of -3.
    EXPECT_EQ(b.acs[0]->totalReduction, kZonePrices[0]);
    EXPECT_FLOAT_EQ(b.acs[0]->sr->transform().localPosition.y, -3.0f);
    EXPECT_FALSE(b.player->camsabit);
}

TEST(SaveFile, LeftoverTemporaryFileIsReplacedAndRemoved) {
    EconomyScene s;
    // Stands for a save cut off midway; the next save has to write over it instead of failing or
    // using its content.
    ASSERT_TRUE(s.storage.Write("tempSaveData.json", "half a save").ok);
    s.WriteSave("{\"coin\": 1}");
    s.save->SavePlayerData(321, 0, Vec3(0.0f));
    EXPECT_EQ(s.Files(), Files{"saveData.json"});
    const SaveDataReading r = ParseSaveData(s.ReadSave());
    ASSERT_TRUE(r.data);
    EXPECT_EQ(r.data->coin, 321);
}

// One refused storage step and the storage's own error text, which the manager appends to its log
// line.
struct FailCase {
    const char* name;
    bool failWrite;
    bool failReplace;
    const char* message;
};

class SaveFileFailureTest : public ::testing::TestWithParam<FailCase> {};

TEST_P(SaveFileFailureTest, KeepsTheOldSaveAndRemovesTheTemporaryFile) {
    const FailCase& c = GetParam();
    EconomyScene s;
    s.WriteSave("old save");
    // The refusals are switched on only after the old save is in place, or the setup could fail
    // too. The old text need not be JSON, since saving does not parse it.
    s.storage.failWrite = c.failWrite;
    s.storage.failReplace = c.failReplace;
    s.save->SavePlayerData(5, 0, Vec3(0.0f));
    EXPECT_EQ(s.ReadSave(), "old save");
    EXPECT_EQ(s.Files(), Files{"saveData.json"});
    EXPECT_TRUE(s.log.Contains(
        LogLevel::Error, std::string("Kayıt işlemi sırasında bir hata oluştu: ") + c.message));
    EXPECT_FALSE(s.log.Contains(LogLevel::Info, "kaydedildi"));
}

INSTANTIATE_TEST_SUITE_P(Failure, SaveFileFailureTest,
                         ::testing::Values(FailCase{"write", true, false, "no space left"},
                                           FailCase{"replace", false, true, "replace refused"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SaveFile, FailedFirstMoveLeavesNoFileBehind) {
    EconomyScene s;
    // With no saveData.json yet, the temporary file is moved into place rather than replacing one,
    // so this needs its own failure switch.
    s.storage.failMove = true;
    s.save->SavePlayerData(5, 0, Vec3(0.0f));
    EXPECT_TRUE(s.Files().empty());
    EXPECT_TRUE(
        s.log.Contains(LogLevel::Error, "Kayıt işlemi sırasında bir hata oluştu: move refused"));
}

class SaveFileUnreadableTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SaveFileUnreadableTest, IsKeptAsideAndTheGameStartsAfresh) {
    const std::string damaged = GetParam();
    EconomyScene s;
    s.WriteSave(damaged);
    s.save->LoadPlayerData();
    // The file is moved, not copied, unlike one with only a few bad values, which stays in place
    // beside its copy.
    EXPECT_EQ(s.Files(), Files{"saveData.json.corrupt"});
    EXPECT_EQ(s.Text("saveData.json.corrupt"), damaged);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, s.storage.PathOf("saveData.json.corrupt")));
    EXPECT_EQ(s.gm->Coin(), 100);
    EXPECT_EQ(s.PriceLabel(0)->text, "100");

    // The next auto-save writes a new file beside the kept one.
    s.save->SavePlayerData(s.gm->Coin(), s.gm->level, Vec3(0.0f));
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(s.Files(), (Files{"saveData.json", "saveData.json.corrupt"}));
    EXPECT_EQ(s.Text("saveData.json.corrupt"), damaged);
}

// Text that breaks off, text after the closing brace and NaN are not valid JSON. The array,
// number, null and string are valid JSON but hold no keys, so they must be refused as well.
INSTANTIATE_TEST_SUITE_P(Damaged, SaveFileUnreadableTest,
                         ::testing::Values("", "{\"coin\": 5", "{\"coin\": NaN}", "[1, 2, 3]", "42",
                                           "null", "\"coin\"", "{\"coin\": 5} trailing"));

TEST(SaveFile, FileThatCannotBeReadIsKeptAsideToo) {
    EconomyScene s;
    s.WriteSave(ToJson(RestoreState()));
    s.storage.failRead = true;
    s.save->LoadPlayerData();
    // Reading has to work again before the checks below can compare the kept file's text.
    s.storage.failRead = false;
    EXPECT_EQ(s.Files(), Files{"saveData.json.corrupt"});
    EXPECT_EQ(s.Text("saveData.json.corrupt"), ToJson(RestoreState()));
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "read refused"));
    EXPECT_EQ(s.gm->Coin(), 100);
}

TEST(SaveFile, UnreadableFileThatCannotBeMovedIsNeverSavedOver) {
    EconomyScene s;
    s.WriteSave("{ damaged");
    s.storage.failMove = true;
    s.save->LoadPlayerData();
    EXPECT_EQ(s.gm->Coin(), 100);
    // The failed load is what blocks this save: other tests save over an existing file without
    // loading and succeed. Each later save tries the move again and writes only once it has
    // worked, so the damaged text is never lost.
    s.save->SavePlayerData(s.gm->Coin(), s.gm->level, Vec3(0.0f));
    EXPECT_EQ(s.ReadSave(), "{ damaged");
    EXPECT_EQ(s.Files(), Files{"saveData.json"});
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "Kayıt işlemi sırasında bir hata oluştu: "));

    // Once the move works the file is kept aside and the save goes through.
    s.storage.failMove = false;
    s.save->SavePlayerData(140, s.gm->level, Vec3(0.0f));
    EXPECT_EQ(s.Text("saveData.json.corrupt"), "{ damaged");
    const SaveDataReading r = ParseSaveData(s.ReadSave());
    ASSERT_TRUE(r.data);
    EXPECT_EQ(r.data->coin, 140);
}

// A folder that cannot be looked into shows a save that cannot be read and no free name to
// move it to: the start must still end, as a first start that never writes over the file.
TEST(SaveFile, AFolderThatCannotBeLookedIntoEndsTheRestoreAndIsNeverSavedOver) {
    EconomyScene s;
    s.WriteSave("{\"coin\": 777}");
    // Set after the file is written. With every candidate name looking taken, the search for a
    // free one has to give up at some point, or the load would never return.
    s.storage.blind = true;
    s.save->LoadPlayerData();
    EXPECT_EQ(s.gm->Coin(), 100);
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "no free name"));
    s.save->SavePlayerData(s.gm->Coin(), s.gm->level, Vec3(0.0f));
    s.storage.blind = false;
    EXPECT_EQ(s.ReadSave(), "{\"coin\": 777}");
}

TEST(SaveFile, KeptCopiesAreNumberedAndNeverOverwritten) {
    EconomyScene s;
    ASSERT_TRUE(s.storage.Write("saveData.json.corrupt", "first").ok);
    ASSERT_TRUE(s.storage.Write("saveData.json.corrupt1", "second").ok);
    // The plain .corrupt name and number 1 are taken, so this file gets number 2.
    s.WriteSave("third {");
    s.save->LoadPlayerData();
    EXPECT_EQ(s.Text("saveData.json.corrupt"), "first");
    EXPECT_EQ(s.Text("saveData.json.corrupt1"), "second");
    EXPECT_EQ(s.Text("saveData.json.corrupt2"), "third {");
    EXPECT_FALSE(s.storage.Exists("saveData.json"));
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, s.storage.PathOf("saveData.json.corrupt2")));
}

}  // namespace
}  // namespace fc::test
