/*
 * Declaring an EconomyScene in a test builds the whole station at once: the fakes come up first,
 * five builders create and wire the objects, and scene.Begin() then starts them. The game code
 * reaches device, storage, ads and queue through the Services pointers, so a test steers it by
 * flipping flags on the fakes. Time passes through Run, and results are read from the public
 * pointers or from the storage folder. A later builder uses what earlier ones stored, so their
 * order matters.
 */
#pragma once
// A small station for economy and save-file tests: a GameManager whose children are expansion
// zones, the attendant with body and camera holder, nine service slots, the car wash, the
// languages, the ads (on the scripted ad network), the save file and the labels they write, on a
// fresh storage folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "cars/BenzinlikAc.h"
#include "core/AdManager.h"
#include "core/GameManager.h"
#include "core/LocalSaveManager.h"
#include "core/PlayerController.h"
#include "platform/scripted/ScriptedAds.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/FileStorage.h"
#include "platform/services/Log.h"
#include "platform/services/MainQueue.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextLabel.h"
#include "service/Wash.h"
#include "service/benzin.h"
#include "support/FrameRunner.h"
#include "ui/LanguageManager.h"

namespace fc::test {

/// A device whose network reachability the test switches.
class FakeDevice : public Device {
public:
    // Read afresh on each query, so a test can drop and restore the network in the middle of a
    // run.
    bool reachable = true;
    std::string SystemLanguage() const override { return "English"; }
    bool IsNetworkReachable() const override { return reachable; }
    void OpenURL(const std::string&) override {}
    void HapticLight() override {}
    void HapticMedium() override {}
    void SetTargetFrameRate(int) override {}
};

/// Folder storage whose operations a test can make fail, as a full or broken disk would.
class FlakyStorage : public FileStorage {
public:
    using FileStorage::FileStorage;
    // The flags are independent and checked on each call. A refused operation returns before the
    // base class is reached, so the files stay as they were.
    bool failRead = false;
    bool failWrite = false;
    bool failReplace = false;
    bool failMove = false;
    /// Every name looks taken and nothing reads, as in a folder that cannot be looked into.
    bool blind = false;
    // With blind set, even a name that was never written counts as taken, so a search for a free
    // name finds none. failRead leaves this answer alone: the file is there but cannot be read.
    bool Exists(const std::string& name) const override {
        return blind || FileStorage::Exists(name);
    }
    std::optional<std::string> Read(const std::string& name, std::string* error) const override {
        if (!failRead && !blind) return FileStorage::Read(name, error);
        // Callers may pass a null error, as Text below does.
        if (error) *error = "read refused";
        return std::nullopt;
    }
    StorageResult Write(const std::string& name, const std::string& text) override {
        return failWrite ? StorageResult::Fail("no space left") : FileStorage::Write(name, text);
    }
    StorageResult Replace(const std::string& from, const std::string& to) override {
        return failReplace ? StorageResult::Fail("replace refused")
                           : FileStorage::Replace(from, to);
    }
    StorageResult Move(const std::string& from, const std::string& to) override {
        return failMove ? StorageResult::Fail("move refused") : FileStorage::Move(from, to);
    }
};

/// A folder of its own for the running test, removed afterwards.
struct TempFolder {
    std::filesystem::path path;
    // Needs a running test, since current_test_info() is null outside one. The path depends on
    // suite, test and process alone, so two of these alive in the same test would share a folder,
    // and the second would empty it under the first.
    TempFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("forecourt-") + info->test_suite_name() + "-" +
                           info->name() + "-" + std::to_string(::getpid());
        // Parameterised tests have a slash in their names, which would otherwise create nested
        // folders: "Disk/SaveTest" becomes "Disk_SaveTest".
        for (char& c : name)
            if (c == '/' || c == ' ') c = '_';
        path = std::filesystem::temp_directory_path() / name;
        // A run that crashed may have left files under a reused process id; the test must start
        // from an empty folder.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempFolder() {
        // The error_code overload reports failure without throwing, which matters in a destructor.
        // A folder that cannot be removed is left behind silently.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    // A copy would delete the same folder a second time, possibly while the other is still in use.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
};

inline constexpr int kSlotCount = 9;
// Relative to the camera holder. With unrotated, unscaled parents the rig stands at (1, 7, -6):
// attendant (1, 0, 2) plus holder (0, 2, 0) plus this.
inline const Vec3 kRigHome{0.0f, 5.0f, -8.0f};
/// Prices of the zones, in opening order.
inline const int kZonePrices[] = {100, 200, 380, 400, 500, 520, 560, 600, 700, 750, 800, 850, 900};

struct EconomyScene {
    // Slots are paired with zones, and the helpers hand out pointers made by the other builders,
    // so both come after them. Begin is last because components must find their references set
    // when they start.
    explicit EconomyScene(int zones = 3) {
        BuildZones(zones);
        BuildAttendant();
        BuildSlots();
        BuildInterface();
        BuildHelpers();
        scene.Begin();
    }

    // Declaration order is a dependency here: storage opens the folder's path, ads posts to queue,
    // and scene keeps pointers to the services. Destruction runs in reverse, so the scene goes
    // before anything it points to.
    TempFolder folder;
    Log log{"economy-test", false, true};
    FakeDevice device;
    FlakyStorage storage{folder.path.string()};
    MainQueue queue;
    ScriptedAds ads{queue};
    Scene scene{Services{
        .log = &log, .storage = &storage, .device = &device, .ads = &ads, .mainQueue = &queue}};

    // These pointers do not own anything; the scene does. One dangles once its object has been
    // destroyed during a run.
    GameObject* gmObject = nullptr;
    GameManager* gm = nullptr;
    std::vector<GameObject*> zones;
    std::vector<BenzinlikAc*> acs;
    std::vector<GameObject*> areas;
    GameObject* attendant = nullptr;
    PlayerController* player = nullptr;
    GameObject* body = nullptr;
    GameObject* holder = nullptr;
    GameObject* rig = nullptr;
    std::vector<benzin*> slots;
    Wash* wash = nullptr;
    GameObject* rateus = nullptr;
    Label* cointext = nullptr;
    Label* angertext = nullptr;
    GameObject* angerPanel = nullptr;
    Label* timerText = nullptr;
    Button* timerButton = nullptr;
    Image* dim = nullptr;
    GameObject* fon = nullptr;
    Label* kazananger = nullptr;
    GameObject* arrow = nullptr;
    LanguageManager* lm = nullptr;
    AdManager* ad = nullptr;
    LocalSaveManager* save = nullptr;

    FrameRunner runner{scene};
    void Run(float seconds) { runner.Run(seconds); }
    /// The price label (child 2) of zone `i`.
    WorldLabel* PriceLabel(int i) const { return zones[i]->child(2)->GetComponent<WorldLabel>(); }
    /// Coin pile roots lying in the scene: one per spot, holding the piles laid there.
    std::vector<GameObject*> Piles() const {
        std::vector<GameObject*> out;
        // An object marked for destruction can still be listed among the roots, so it is skipped
        // here.
        for (const auto& root : scene.roots())
            if (root->tag == "coinplane" && !root->destroyPending()) out.push_back(root.get());
        return out;
    }
    /// Coin piles drawn, over every root.
    int DrawnPiles() const {
        int coins = 0;
        for (GameObject* root : Piles())
            coins += root->childCount();
        // Each coin is one child, and the division drops an incomplete pile: one coin short of two
        // piles counts as one.
        return coins / kCoinsPerPile;
    }
    /// Writes a save file as if an earlier run had left it.
    void WriteSave(const std::string& text) {
        // Goes through the flaky storage, so call it before setting failWrite. A failed ASSERT
        // leaves this helper but not the calling test.
        ASSERT_TRUE(storage.Write("saveData.json", text).ok);
    }
    /// A file's text, or "<missing>".
    std::string Text(const std::string& name) const {
        // "<missing>" also comes back for an existing file while failRead or blind is set.
        return storage.Read(name, nullptr).value_or("<missing>");
    }
    std::string ReadSave() const { return Text("saveData.json"); }
    /// File names in the storage folder, sorted.
    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        // Lists the real folder and bypasses the storage flags, so it shows what is on disk even
        // when blind is set. The iteration order is unspecified, hence the sort.
        for (const auto& e : std::filesystem::directory_iterator(folder.path))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    void BuildZones(int count) {
        gmObject = scene.CreateObject("GameManager");
        gm = gmObject->AddComponent<GameManager>();
        rateus = scene.CreateObject("RateUs");
        rateus->transform().localScale = Vec3(0.0f);
        for (int k = 0; k < count; ++k) {
            // Zones start inactive. They are the children of the GameManager object in opening
            // order, while the areas below are separate roots and do not disturb that numbering.
            GameObject* z = scene.CreateObject("Zone" + std::to_string(k), gmObject, false);
            // Creation order fixes the child indices used below and in PriceLabel: Price is child
            // 2, Square 3, CameraPoint 4. Add new names at the end.
            const char* names[] = {"Ground", "Frame", "Price", "Square", "CameraPoint"};
            for (const char* n : names)
                scene.CreateObject(n, z);
            // A marker text: if it is still there later, nothing has written the label.
            z->child(2)->AddComponent<WorldLabel>()->text = "scene";
            z->child(3)->transform().localPosition = Vec3(-0.2f, -3.0f, 0.2f);
            z->child(4)->transform().localPosition = Vec3(0.0f, 6.0f, -4.0f);
            z->transform().localPosition = Vec3(10.0f * static_cast<float>(k + 1), 0.0f, 20.0f);
            GameObject* area = scene.CreateObject("Area" + std::to_string(k), nullptr, false);
            auto* ac = z->AddComponent<BenzinlikAc>();
            // Prices repeat after the thirteenth zone, so zone 13 costs 100 again.
            ac->totalReduction = kZonePrices[k % std::size(kZonePrices)];
            // Zone 0 leads to level 1. The last zone's value equals the zone count, an index no
            // zone has.
            ac->nextlevel = k + 1;
            ac->sr = z->child(3);
            ac->benzinlikmesh = area;
            ac->gameManager = gm;
            ac->rateusbutton = rateus;
            ac->parts = {{z->child(0), z->child(1), z->child(2), z->child(3)},
                         z->child(2)->GetComponent<WorldLabel>(),
                         z->child(4)};
            zones.push_back(z);
            acs.push_back(ac);
            areas.push_back(area);
        }
    }

    void BuildAttendant() {
        attendant = scene.CreateObject("Attendant");
        attendant->transform().localPosition = Vec3(1.0f, 0.0f, 2.0f);
        player = attendant->AddComponent<PlayerController>();
        body = scene.CreateObject("Body", attendant);
        holder = scene.CreateObject("CameraHolder", attendant);
        holder->transform().localPosition = Vec3(0.0f, 2.0f, 0.0f);
        rig = scene.CreateObject("CameraRig", holder);
        rig->transform().localPosition = kRigHome;
        player->gm = gm;
    }

    void BuildSlots() {
        for (int i = 0; i < kSlotCount; ++i) {
            GameObject* s = scene.CreateObject("Slot" + std::to_string(i));
            auto* b = s->AddComponent<benzin>();
            // The component is switched off while its object stays active.
            b->SetEnabled(false);
            b->coinalma = scene.CreateObject("CoinSpot", s);
            // Spots lie 3 apart, from x = 0 for slot 0 to x = 24 for slot 8, and the wash's is at
            // 50. No two coincide, so piles can be told apart by spot.
            b->coinalma->transform().localPosition =
                Vec3(3.0f * static_cast<float>(i), 0.0f, -10.0f);
            slots.push_back(b);
            // Zone i gets slot i. With the default three zones, slots 3 to 8 belong to none; zones
            // beyond the ninth get no slot here.
            if (i < static_cast<int>(acs.size())) acs[i]->benzin = b;
        }
        GameObject* w = scene.CreateObject("Wash");
        wash = w->AddComponent<Wash>();
        wash->coinalma = scene.CreateObject("CoinSpot", w);
        wash->coinalma->transform().localPosition = Vec3(50.0f, 0.0f, -10.0f);
    }

    void BuildInterface() {
        GameObject* canvas = scene.CreateObject("Canvas");
        cointext = scene.CreateObject("CoinText", canvas)->AddComponent<Label>();
        angerPanel = scene.CreateObject("AngerPanel", canvas);
        // The text sits two levels below the panel, inside the box. BuildHelpers gives the
        // GameManager this label but not the panel, so keep the nesting.
        angertext = scene.CreateObject("AngerText", scene.CreateObject("AngerBox", angerPanel))
                        ->AddComponent<Label>();
        GameObject* timer = scene.CreateObject("TimerButton", canvas);
        timerButton = timer->AddComponent<Button>();
        timerText = scene.CreateObject("TimerText", timer)->AddComponent<Label>();
        timerText->text = "scene";
        GameObject* popup = scene.CreateObject("Popup", canvas);
        // Created before Fon, which makes it the popup's first child. It starts inactive and fully
        // transparent, with a distinct colour that shows whether a fade changes more than alpha.
        dim = scene.CreateObject("Dim", popup, false)->AddComponent<Image>();
        dim->color = Color{0.1f, 0.2f, 0.3f, 0.0f};
        fon = scene.CreateObject("Fon", popup);
        // Zero scale is the closed popup, the state it returns to after the penalty fund is paid.
        fon->transform().localScale = Vec3(0.0f);
        kazananger = scene.CreateObject("Kazananger", fon)->AddComponent<Label>();
        arrow = scene.CreateObject("Arrow");
        arrow->transform().localPosition = Vec3(0.0f, 2.0f, 0.0f);
    }

    void BuildHelpers() {
        lm = scene.CreateObject("Language")->AddComponent<LanguageManager>();
        lm->toplatext = "Topla";
        ad = scene.CreateObject("Ads")->AddComponent<AdManager>();
        save = scene.CreateObject("Save")->AddComponent<LocalSaveManager>();
        gm->cointext = cointext;
        gm->angertext = angertext;
        gm->playerController = player;
        gm->cameraa = rig;
        gm->cameraHolder = holder;
        gm->arrow = arrow;
        gm->fon = fon;
        gm->timerText = timerText;
        // Links one way only. The ad manager's own gm, gr and cs stay unset here, and a test that
        // needs rewards to take effect sets them itself.
        gm->ad = ad;
        gm->kazananger = kazananger;
        gm->lm = lm;
        // player->savemanager stays unset: the attendant's start would restore at Begin, and
        // the tests call LoadPlayerData themselves.
        save->playerController = player;
        save->gameManager = gm;
        // The saved slots follow creation order, so index i here is the slot paired with zone i.
        save->benzin = slots;
        save->wash = wash;
    }
};

}  // namespace fc::test
