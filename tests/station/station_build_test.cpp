// The scene BuildStation makes from the shipped file: the layouts, orders, tags and references
// the behaviours rely on, and what the station looks like once it has begun.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "cars/BenzinlikAc.h"
#include "cars/CarProperties.h"
#include "cars/NpcCarMovement.h"
#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "core/PlayerController.h"
#include "core/takecoin.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MusicSource.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "platform/widgets/Toggle.h"
#include "service/Wash.h"
#include "station/StationFixture.h"
#include "ui/LanguageManager.h"

namespace fc::test {
namespace {

// Builds the shipped station and compares two views of it: the Station record that the builder
// hands back and the pointers, tags and child positions that the behaviours hold. The tests on the
// fixture mostly inspect the scene before Begin, while slots are closed and zones hidden, because
// that wiring must be right before a behaviour runs. The tests that need time to pass call Begin
// first and then Run, which advances the simulated seconds. The later tests build their own
// station to vary the language, the start level or the data path.
const char* const kSpotTags[] = {"coinplanebenzin", "coinplaneelektrikli", "coinplanelift"};

// GoogleTest makes a new fixture for each test, so one test can begin or run its station without
// touching the next. The world must stay declared above the reference, which binds to the station
// it owns.
struct Built : ::testing::Test {
    StationWorld w{ShippedStation()};
    Station& st = *w.st;
};

TEST_F(Built, SlotsComeInSaveOrderWithTheirMarkersSpotsAndZones) {
    // Vector equality compares the pointers position by position, so two swapped slots fail here
    // even when the same behaviours are present.
    const std::vector<fc::benzin*> order = st.SlotBehaviours();
    EXPECT_EQ(st.save->benzin, order) << "the save file keeps the slots in this order";
    EXPECT_EQ(st.save->wash, st.wash.wash);
    // Kept outside the loop so that uniqueness holds across the station and not just within one
    // slot: nine slots with five markers each make 45 successful inserts. A marker shared by two
    // slots would make the second insert return false.
    std::set<const GameObject*> markers;
    for (int i = 0; i < kSlotCount; ++i) {
        const StationSlot& s = st.slots[static_cast<size_t>(i)];
        SCOPED_TRACE(s.root->name);
        EXPECT_EQ(s.kind, SlotKindAt(i));
        EXPECT_FALSE(s.slot->enabled()) << "closed until its area is bought";
        for (GameObject* m : {s.girisyeri, s.pompagiris, s.pompadonus, s.pompacikis, s.yoladonus}) {
            ASSERT_NE(m, nullptr);
            EXPECT_TRUE(markers.insert(m).second) << "every slot has markers of its own";
            EXPECT_TRUE(m->tag.empty()) << "slot markers are matched by identity, not by tag";
        }
        EXPECT_EQ(s.slot->girisyeri, s.girisyeri);
        EXPECT_EQ(s.slot->yoladonus, s.yoladonus);
        EXPECT_EQ(s.slot->coinalma, s.coinSpot);
        // The numeric value of the kind is the index, so the tag array above must stay in the
        // order of SlotKind.
        EXPECT_EQ(s.coinSpot->tag, kSpotTags[static_cast<int>(s.kind)]);
        EXPECT_EQ(s.coins->benzin, s.slot);
        EXPECT_EQ(s.coins->coinAnimParent, st.ui.coinEffects);
        // Comparing the two conditions checks both directions at once: a charger must have no
        // interact object, and a slot of another kind must have one.
        EXPECT_EQ(s.slot->interact != nullptr, s.kind != SlotKind::Charger);
        if (s.interact) {
            EXPECT_FALSE(s.interact->activeSelf()) << "shown only once a car stands";
        }
        // The cable pair is checked on chargers alone; the other kinds are served through their
        // interact object.
        if (s.kind == SlotKind::Charger) {
            EXPECT_NE(s.slot->kabloluelek, nullptr);
            EXPECT_NE(s.slot->kablosuzele, nullptr);
        }
        // An assertion and not an expectation, because the number becomes an index next: -1 cast
        // to size_t would turn into a huge one.
        ASSERT_GE(s.zone, 0);
        // Closes the circle between slot and zone: the slot names a zone by number, and that zone
        // must point back to the same slot.
        EXPECT_EQ(st.zones[static_cast<size_t>(s.zone)].ac->benzin, s.slot) << "its zone opens it";
    }
}

TEST_F(Built, ZonesAreTheGameStateChildrenInOpeningOrder) {
    GameObject* state = st.gm->gameObject();
    // Both counts are settled first, since the loop addresses children and zones by the same
    // index.
    ASSERT_EQ(state->childCount(), kZoneCount);
    ASSERT_EQ(st.gm->zoneCount(), kZoneCount);
    for (int i = 0; i < kZoneCount; ++i) {
        const StationZone& z = st.zones[static_cast<size_t>(i)];
        SCOPED_TRACE("zone " + std::to_string(i));
        EXPECT_EQ(state->child(i), z.root);
        EXPECT_FALSE(z.root->activeSelf()) << "zones are revealed one at a time";
        // Levels count the zones bought, so zone 0 leads to level 1 and the last of the thirteen,
        // zone 12, leads to level 13.
        EXPECT_EQ(z.ac->nextlevel, i + 1);
        EXPECT_EQ(z.ac->totalReduction, st.data.zones[static_cast<size_t>(i)].price);
        // Child positions are part of the contract here: the price label sits at index 2 and the
        // camera point at index 4, so adding a child in front of them shifts both.
        ASSERT_NE(z.root->child(2), nullptr);
        EXPECT_EQ(z.root->child(2)->GetComponent<WorldLabel>(), z.price);
        EXPECT_EQ(z.price->text, std::to_string(z.ac->totalReduction));
        EXPECT_EQ(z.root->child(4), z.cameraPoint);
        // The parts the zone and the game state use by name are the children of that layout.
        EXPECT_EQ(z.ac->parts.price, z.price);
        EXPECT_EQ(z.ac->parts.cameraPoint, z.cameraPoint);
        // The visuals are children 0 to 3, which takes in the price label at 2 and leaves out the
        // camera point at 4.
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(z.ac->parts.visuals[static_cast<size_t>(c)], z.root->child(c)) << c;
        ASSERT_NE(z.area, nullptr);
        EXPECT_EQ(z.ac->benzinlikmesh, z.area);
        EXPECT_FALSE(z.area->activeSelf()) << "unbought areas start hidden";
        // The area's layout as the zone opens it: mesh, ghost, ..., child 4.
        ASSERT_GE(z.area->childCount(), 5);
        // The area root is hidden, yet its children already hold their own flags: mesh off, ghost
        // on. Activating the root alone would therefore show the ghost and not the finished area.
        EXPECT_FALSE(z.area->child(0)->activeSelf());
        EXPECT_TRUE(z.area->child(1)->activeSelf());
        EXPECT_NE(z.area->child(0)->child(0)->child(0), nullptr);
        // The named parts must be the very objects found by position, including the lights three
        // levels down, so the names and the child layout can't drift apart.
        const AreaShowParts& shown = z.ac->meshParts;
        EXPECT_EQ(shown.mesh, z.area->child(0));
        EXPECT_EQ(shown.lights, z.area->child(0)->child(0)->child(0));
        EXPECT_EQ(shown.ghost, z.area->child(1));
        EXPECT_EQ(shown.opened, z.area->child(4));
        ASSERT_NE(z.ac->sr, nullptr);
        EXPECT_LT(z.ac->sr->transform().localPosition.y, -0.2f) << "the progress square starts low";
    }
}

TEST_F(Built, EveryReferenceTheGameStateAndTheLanguageNeedIsSet) {
    GameManager& gm = *st.gm;
    EXPECT_EQ(gm.playerController, st.attendant.controller);
    EXPECT_EQ(gm.cameraa, st.attendant.cameraRig);
    EXPECT_EQ(gm.cameraHolder, st.attendant.cameraHolder);
    EXPECT_EQ(gm.cointext, st.ui.coins);
    ASSERT_NE(gm.angertext, nullptr);
    EXPECT_NE(gm.angertext->gameObject()->parent()->parent(), nullptr) << "the fund panel";
    ASSERT_EQ(gm.timerText, st.ui.countdown);
    // The label and its button are tied by the hierarchy: the countdown text has to be a direct
    // child of the object that carries the Button.
    EXPECT_EQ(gm.timerText->gameObject()->parent()->GetComponent<Button>(), st.ui.countdownButton);
    EXPECT_NE(gm.fon, nullptr);
    EXPECT_NE(gm.kazananger, nullptr);
    EXPECT_EQ(gm.ad, st.ads);
    EXPECT_EQ(gm.lm, st.language);
    EXPECT_FLOAT_EQ(gm.elektriklisure, 60.0f);
    EXPECT_EQ(gm.level, 0);

    ASSERT_EQ(st.language->texts.size(), 27u);
    // A set drops repeats, so 27 entries left from 27 texts means no label is listed twice. One
    // null would still count as an entry, which is why it is looked for separately.
    std::set<Label*> labels(st.language->texts.begin(), st.language->texts.end());
    EXPECT_EQ(labels.size(), 27u) << "27 distinct screen labels";
    EXPECT_EQ(labels.count(nullptr), 0u);
    // The size is asserted before the loop indexes the list. Position ties a title to its zone, so
    // text[2] has to be the title of zone 2, the wash.
    ASSERT_EQ(st.language->text.size(), 13u);
    for (int i = 0; i < kZoneCount; ++i)
        EXPECT_EQ(st.language->text[static_cast<size_t>(i)],
                  st.zones[static_cast<size_t>(i)].title);

    PlayerController& pc = *st.attendant.controller;
    // The model and the camera holder are expected at fixed positions, child 0 and child 1, so
    // their order under the attendant matters.
    EXPECT_EQ(st.attendant.root->child(0), st.attendant.model);
    EXPECT_EQ(st.attendant.root->child(1), st.attendant.cameraHolder);
    EXPECT_EQ(pc.savemanager, st.save);
    EXPECT_TRUE(static_cast<bool>(pc.coinPileTemplate));
    EXPECT_EQ(st.attendant.collider->gameObject()->tag, "Player");
}

TEST_F(Built, CarsArePooledAtTheSpawnPointAndWiredToEverySlot) {
    ASSERT_GE(st.cars.size(), 12u);
    // The spawner can release only what its pool holds, so the pool has to be as large as the list
    // of built cars.
    ASSERT_EQ(st.customerSpawner->pool.size(), st.cars.size());
    EXPECT_TRUE(st.customerSpawner->npc) << "the customer spawner";
    EXPECT_FALSE(st.trafficSpawner->npc);
    EXPECT_EQ(st.customerSpawner->spawnInterval, st.data.spawnInterval);
    EXPECT_EQ(st.trafficSpawner->pool.size(), st.traffic.size());
    for (const CustomerCarParts& c : st.cars) {
        const CarMovement& m = *c.movement;
        EXPECT_FALSE(c.root->activeSelf());
        EXPECT_EQ(c.root->tag, "cardis");
        EXPECT_NEAR(glm::distance(c.root->transform().position(), st.data.customerSpawn.position),
                    0.0f, 1e-4f);
        // Six of the nine slots are fuel slots; the chargers and lifts are compared as whole
        // lists, order included.
        EXPECT_EQ(m.benzin.size(), 6u);
        EXPECT_EQ(m.elektrikli, st.SlotsOf(SlotKind::Charger));
        EXPECT_EQ(m.lift, st.SlotsOf(SlotKind::Lift));
        // The count equals the full number of cars, so a car's own entry is part of its census.
        EXPECT_EQ(m.cm.size(), st.cars.size()) << "the census lists every customer car";
        EXPECT_EQ(m.gm, st.gm);
        EXPECT_EQ(c.body->playerController, st.attendant.controller);
        EXPECT_EQ(c.body->wash, st.wash.wash);
        // The front sensor belongs to the body variant and not to the car root, so it is reached
        // through that body's CarProperties.
        auto* props = m.vosvos->GetComponent<CarProperties>();
        EXPECT_FLOAT_EQ(props->onkisim->GetComponent<BoxCollider>()->size.x,
                        st.data.frontSensorWidth);
    }
}

TEST_F(Built, RoadAndWashMarkersCarryTheirTags) {
    // Several road markers may share a tag; the set folds them together, so the check below asks
    // whether a tag occurs and not how often.
    std::set<std::string> tags;
    for (GameObject* m : st.roadMarkers)
        tags.insert(m->tag);
    for (const char* t : {"sagadonus", "soladonus", "hizlan", "benzingiris", "Finish"})
        EXPECT_EQ(tags.count(t), 1u) << t;
    ASSERT_NE(st.entrance, nullptr);
    EXPECT_EQ(st.entrance->tag, "benzingiris");
    ASSERT_NE(st.finish, nullptr);
    EXPECT_EQ(st.finish->tag, "Finish");
    EXPECT_EQ(st.wash.yikamabekle->tag, "yikamabekle");
    // Guards the [0] on the next line, which would be undefined on an empty list.
    ASSERT_FALSE(st.wash.yikamabuton.empty());
    EXPECT_EQ(st.wash.yikamabuton[0]->tag, "yikamabuton");
    EXPECT_EQ(st.wash.yikamaodeme->tag, "yikamaodeme");
    EXPECT_EQ(st.wash.coinSpot->tag, "coinplaneyikama");
    EXPECT_EQ(st.wash.wash->coinalma, st.wash.coinSpot);
}

TEST_F(Built, VisibleThingsHaveMaterials) {
    std::vector<MeshRenderer*> meshes;
    for (const auto& r : w.scene.roots())
        r->GetComponentsInChildren(meshes, true);
    // Without this floor the loop below would pass on an empty list and prove nothing.
    ASSERT_GT(meshes.size(), 200u);
    for (MeshRenderer* m : meshes) {
        // Car bodies are painted when a car is released, not before.
        if (m->gameObject()->GetComponentInParent<CarMovement>() ||
            m->gameObject()->GetComponentInParent<NpcCarMovement>())
            continue;
        EXPECT_NE(m->material, nullptr) << m->gameObject()->name;
    }
}

TEST_F(Built, MusicPlaysOnceTheLoadingScreenHasGone) {
    ASSERT_NE(st.music, nullptr);
    auto* music = st.music->GetComponent<MusicSource>();
    ASSERT_NE(music, nullptr);
    w.scene.Begin();
    EXPECT_FALSE(st.music->activeInHierarchy()) << "not under the loading screen";
    // The two runs straddle the five-second mark: after 4.9 seconds the loading screen is still
    // up, and the further 0.1 brings the total to 5.0, when it goes and the music object becomes
    // active.
    w.Run(4.9f);
    EXPECT_FALSE(st.music->activeInHierarchy());
    EXPECT_TRUE(st.ui.loading->activeSelf());
    w.Run(0.1f);
    EXPECT_TRUE(st.music->activeInHierarchy());
    EXPECT_FALSE(st.ui.loading->activeSelf());
    EXPECT_FALSE(music->mute);
}

TEST(StationBuild, AfterBeginTheFirstZoneShowsAndLabelsSpeakTheLanguage) {
    StationData d = ShippedStation();
    StationWorld w(d);
    // Set before Begin, so the labels are filled with the device language already in place.
    w.platform.device.language = "Turkish";
    w.scene.Begin();
    w.Run(0.1f);
    Station& st = *w.st;
    // The opening balance of 100 equals the first zone's price of 100, which is enough to reveal
    // zone 0. Zone 1 costs more and stays hidden.
    EXPECT_EQ(st.gm->Coin(), 100) << "a first start";
    EXPECT_TRUE(st.zones[0].root->activeSelf()) << "the balance reveals the first zone";
    EXPECT_FALSE(st.zones[1].root->activeSelf());
    EXPECT_EQ(st.zones[0].price->text, "100");
    EXPECT_EQ(st.zones[0].title->text, "BENZİNLİK");
    EXPECT_EQ(st.zones[2].title->text, "OTO YIKAMA");
    EXPECT_EQ(st.language->toplatext, "TOPLA");
    EXPECT_EQ(st.ui.coins->text, "100");
}

TEST(StationBuild, LanguageOptionOverridesTheDevice) {
    // Declared first so that it is destroyed last, after the platform and the scene that work with
    // its path.
    StationTempDir dir;
    HeadlessPlatform platform(dir.path.string());
    // Deliberately different from the option: if the option were ignored, the title would come out
    // in Turkish and the German text would not match.
    platform.device.language = "Turkish";
    Scene scene(platform.services());
    StationOptions options;
    options.language = "German";
    auto st = BuildStation(scene, ShippedStation(), options);
    // No Run follows, so the title has to be in place by the time Begin returns.
    scene.Begin();
    EXPECT_EQ(st->zones[0].title->text, "TANKSTELLE");
}

TEST(StationBuild, StartLevelBuildsTheBoughtAreasOpen) {
    StationData d = ShippedStation();
    // Level 6 means zones 0 to 5 are bought and zone 6 is the first that isn't. Begin is not
    // called, so the open state must come from the build itself.
    d.startLevel = 6;
    StationWorld w(d);
    const Station& st = *w.st;
    for (const StationSlot& s : st.slots) {
        // The comparison is strict: a slot opened by zone 5 is bought (5 < 6), one opened by zone
        // 6 is not. Mesh and ghost must be opposites in both cases.
        const bool bought = s.zone < d.startLevel;
        EXPECT_EQ(s.slot->enabled(), bought) << s.root->name;
        EXPECT_EQ(s.area.root->activeSelf(), bought);
        EXPECT_EQ(s.area.mesh->activeSelf(), bought);
        EXPECT_EQ(s.area.ghost->activeSelf(), !bought);
    }
    // The wash is not among the slots, so the loop above doesn't cover it.
    EXPECT_TRUE(st.wash.area.root->activeSelf()) << "zone 2 is the wash";
    EXPECT_FALSE(st.zones[6].area->activeSelf());
}

TEST(StationBuild, AMissingFileIsReportedAndNothingIsBuilt) {
    Log log("station", false, true);
    // The log is the one service supplied; a build that fails at reading the file must get by with
    // that.
    Services services;
    services.log = &log;
    Scene scene(services);
    StationOptions options;
    options.dataPath = "/nonexistent/station.json";
    std::string error;
    // The failure is reported three ways: a null result, the text in error and a line in the log.
    // The scene must also stay without roots, so a caller can try again with the same scene.
    EXPECT_EQ(BuildStation(scene, options, &error), nullptr);
    EXPECT_EQ(error, "/nonexistent/station.json: cannot be opened");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Station: /nonexistent/station.json"));
    EXPECT_TRUE(scene.roots().empty());
}

}  // namespace
}  // namespace fc::test
