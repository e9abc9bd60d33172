// Renders the views the docs show (docs/screenshots/) off-screen, as a player sees them:
//
//   forecourt_shots OUT_DIR PREFIX [WIDTH HEIGHT]
//
// writes PREFIX-start.png, -busy, -zone, -penalty-arabic, -behind-shop, -zone-opened,
// -coins-flying, -wash-run, -lift, -settings, -worker-asleep, -air-machine, -workers and -cat
// (or only the one named after the size).
// The busy bay and the zone being bought are played by the autopilot through the joystick.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "app/HeadlessSession.h"
#include "app/autopilot/Autopilot.h"
#include "app/autopilot/InvariantMonitor.h"
#include "app/desktop/DesktopGame.h"
#include "core/GameManager.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/sdl/DesktopLoop.h"
#include "service/LiftInteract.h"
#include "service/WashButton.h"
#include "service/aiscript.h"
#include "service/benzin.h"
#include "service/kedi.h"
#include "station/Station.h"
#include "ui/CoinFlight.h"
#include "ui/GameFonts.h"
#include "ui/UIScript.h"

namespace {

struct Folder {
    std::filesystem::path path;
    Folder() {
        std::string t = (std::filesystem::temp_directory_path() / "forecourt-shot-XXXXXX").string();
        if (mkdtemp(t.data())) path = t;
    }
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// A save written by the game and edited: `level` zones open and `coins` to spend.
void WriteSave(const Folder& dir, int level, int coins) {
    {
        fc::AppOptions o;
        o.headless = true;
        o.dataDir = dir.path.string();
        fc::HeadlessSession first(o);
        if (!first.Start(nullptr)) return;
        first.Background();
    }
    const auto file = dir.path / "saveData.json";
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    auto j = nlohmann::ordered_json::parse(text.str());
    j["level"] = level;
    j["coin"] = coins;
    std::ofstream(file, std::ios::trunc) << j.dump(2);
}

struct Shot {
    std::string name;
    std::string language;
    int level = -1;  // no save: a first start
    int coins = 0;
    bool autopilot = false;
    double seconds = 5.0;
    // Stops early (and captures) when it says so after a frame.
    std::function<bool(fc::Station&)> ready;
    std::function<void(fc::Station&)> before;
    double settle = 0.0;          // seconds played after `ready` or `before`
    bool pilotAfterReady = true;  // false: the autopilot stops once `ready` says so
};

int Render(const Shot& shot, const std::string& path, int width, int height,
           const fc::GameFonts& fonts) {
    Folder folder;
    if (shot.level >= 0) WriteSave(folder, shot.level, shot.coins);
    fc::AppOptions app;
    app.offline = true;
    app.language = shot.language;
    fc::DesktopGame game(app, folder.path.string());
    fc::DesktopOptions o;
    o.window.width = width;
    o.window.height = height;
    o.window.hidden = true;
    o.window.vsync = false;
    o.music = false;
    o.defaultFontFile = fonts.latin->file;
    fc::DesktopLoop loop(o, &game.services().log);
    std::string error;
    if (!game.Start(&error)) {
        std::fprintf(stderr, "shots: %s\n", error.c_str());
        return 1;
    }
    fc::InvariantMonitor monitor(game.scene(), game.station());
    monitor.Baseline();
    std::unique_ptr<fc::Autopilot> pilot;
    if (shot.autopilot)
        pilot = std::make_unique<fc::Autopilot>(game.station(), game.services().ads(), monitor, 1);
    const auto frames = static_cast<int>(shot.seconds * 60.0);
    for (int i = 0; i < frames; ++i) {
        if (pilot) pilot->Step();
        loop.Frame(game.scene(), 1.0f / 60.0f, false);
        if (shot.ready && shot.ready(game.station())) break;
    }
    if (!shot.pilotAfterReady) pilot.reset();
    if (shot.before) shot.before(game.station());
    const int settle = static_cast<int>((shot.before ? 0.5 : shot.settle) * 60.0);
    for (int i = 0; i < settle; ++i) {
        if (pilot) pilot->Step();
        loop.Frame(game.scene(), 1.0f / 60.0f, false);
    }
    if (std::getenv("SHOTS_DEBUG")) {
        const fc::Vec3 a = game.station().attendant.root->transform().position();
        std::printf("attendant at %.1f %.1f %.1f\n", a.x, a.y, a.z);
        const fc::Vec3 c = game.station().attendant.camera->transform().position();
        std::printf("camera at %.1f %.1f %.1f\n", c.x, c.y, c.z);
        const fc::Station& st = game.station();
        if (st.lift.slot >= 0) {
            const fc::StationSlot& s = st.slots[static_cast<size_t>(st.lift.slot)];
            if (const fc::GameObject* car = s.slot->car) {
                const fc::Vec3 p =
                    s.equipment->transform().InverseTransformPoint(car->transform().position());
                const fc::Vec3 f = s.equipment->transform().InverseTransformPoint(
                    car->transform().TransformPoint(fc::Vec3(0.0f, 0.0f, -1.0f)));
                std::printf("lift car at %.2f %.2f %.2f, ahead %.2f %.2f %.2f\n", p.x, p.y, p.z,
                            f.x - p.x, f.y - p.y, f.z - p.z);
            }
        }
    }
    if (!loop.WriteScreenshot(game.scene(), path, &error)) {
        std::fprintf(stderr, "shots: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote %s\n", path.c_str());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: forecourt_shots OUT_DIR PREFIX [WIDTH HEIGHT]\n");
        return 2;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::string dir = argv[1], prefix = argv[2];
    const int width = argc > 4 ? std::atoi(argv[3]) : 540;
    const int height = argc > 4 ? std::atoi(argv[4]) : 960;
    const std::string only = argc > 5 ? argv[5] : "";
    fc::FontLibrary fontLibrary;
    fc::GameFonts fonts;
    std::string error;
    if (!fc::LoadGameFonts(fontLibrary, fonts, error)) {
        std::fprintf(stderr, "shots: %s\n", error.c_str());
        return 1;
    }
    std::vector<Shot> shots(7);
    shots[0].name = "start";
    shots[0].seconds = 10.0;  // past the loading screen and the look at the first zone
    shots[1].name = "busy";
    shots[1].level = 4;
    shots[1].autopilot = true;
    shots[1].seconds = 75;
    shots[2].name = "zone";
    shots[2].level = 0;
    shots[2].coins = 400;
    shots[2].autopilot = true;
    shots[2].seconds = 60;
    shots[2].ready = [startCoins = 0](fc::Station& st) mutable {
        const int c = st.gm->Coin();
        if (startCoins == 0) startCoins = c;
        return c < startCoins - 40;
    };
    shots[3].name = "penalty-arabic";
    shots[3].language = "Arabic";
    shots[3].level = 2;
    shots[3].seconds = 6.5;
    shots[3].before = [](fc::Station& st) {
        st.gm->Angerpara(60);
        st.gm->OnClick_Punish();
    };
    // The shop stands between the camera and the attendant: it fades.
    shots[4].name = "behind-shop";
    shots[4].level = 2;
    shots[4].seconds = 10;  // after the fly-over to the next zone
    shots[4].before = [](fc::Station& st) {
        st.attendant.root->transform().SetPosition(fc::Vec3(-12.0f, 0.0f, -72.0f));
    };
    // The moment a zone opens (its burst of stars).
    shots[5].name = "zone-opened";
    shots[5].level = 0;
    shots[5].coins = 400;
    shots[5].autopilot = true;
    shots[5].seconds = 90;
    shots[5].ready = [](fc::Station& st) { return st.gm->level >= 1; };
    shots[5].settle = 0.3;
    // Coins on their way to the counter after a pick-up.
    shots[6].name = "coins-flying";
    shots[6].level = 4;
    shots[6].autopilot = true;
    shots[6].seconds = 120;
    shots[6].ready = [](fc::Station& st) {
        auto* flight = st.ui.canvas->GetComponent<fc::CoinFlight>();
        return flight && flight->flying() >= fc::CoinFlight::kCoinsPerPickUp;
    };
    shots[6].settle = 0.3;
    // A car in the wash during its run.
    Shot wash;
    wash.name = "wash-run";
    wash.level = 3;
    wash.autopilot = true;
    wash.seconds = 240;
    wash.ready = [](fc::Station& st) {
        const fc::Animator* m = st.wash.machine;
        return m && m->currentState() == fc::WashButton::kRunState && m->stateTime() > 0.25f;
    };
    // The attendant steps back south of the bay, so that the camera looks into it.
    wash.pilotAfterReady = false;
    wash.before = [](fc::Station& st) {
        const fc::Vec3 bay = st.wash.bay->transform().position();
        st.attendant.root->transform().SetPosition(bay + fc::Vec3(-4.0f, 0.0f, -13.0f));
    };
    shots.push_back(wash);
    // The lift raised with its car, the attendant on the tyre job.
    Shot lift;
    lift.name = "lift";
    lift.level = 6;
    lift.coins = 0;
    lift.autopilot = true;
    lift.seconds = 400;
    lift.ready = [raisedFor = 0](fc::Station& st) mutable {
        const bool up = st.lift.lift && st.lift.lift->mission;
        raisedFor = up ? raisedFor + 1 : 0;
        return raisedFor > 5 * 60;  // past the 4 s rise
    };
    shots.push_back(lift);
    // The settings panel over the station.
    Shot settings;
    settings.name = "settings";
    settings.level = 2;
    settings.seconds = 8;
    settings.before = [](fc::Station& st) { st.ui.ui->OnClick_Pause(); };
    shots.push_back(settings);
    // A pump worker asleep on its waiting spot, with the attendant coming to wake it.
    Shot asleep;
    asleep.name = "worker-asleep";
    asleep.level = 5;
    asleep.seconds = 12;
    asleep.before = [](fc::Station& st) {
        const fc::StationWorker& w = st.workers.front();
        w.ai->uyudu = true;
        w.ai->sleepBubble()->SetActive(true);
        const fc::Vec3 at = w.root->transform().position();
        st.attendant.root->transform().SetPosition(at + fc::Vec3(-3.0f, 0.0f, -3.0f));
    };
    shots.push_back(asleep);
    // The air machine and the lowered lift beside it, the attendant in front of them.
    Shot air;
    air.name = "air-machine";
    air.level = 6;
    air.seconds = 12;
    air.before = [](fc::Station& st) {
        const fc::Vec3 at = st.lift.machine->transform().position();
        st.attendant.root->transform().SetPosition(at + fc::Vec3(1.0f, 0.0f, -4.0f));
    };
    shots.push_back(air);
    // A pump worker on its way with a nozzle, the attendant beside it: two uniforms, told
    // apart at a glance.
    Shot workers;
    workers.name = "workers";
    workers.level = 6;
    workers.seconds = 120;
    workers.ready = [](fc::Station& st) { return st.workers.front().ai->pompaa != nullptr; };
    workers.before = [](fc::Station& st) {
        const fc::Vec3 p = st.workers.front().root->transform().position();
        st.attendant.root->transform().SetPosition(p + fc::Vec3(-3.0f, 0.0f, -3.0f));
    };
    shots.push_back(workers);
    // The station cat on its walk, the attendant beside its path.
    Shot cat;
    cat.name = "cat";
    cat.level = 2;
    cat.seconds = 19;
    cat.before = [](fc::Station& st) {
        const fc::Vec3 at = st.cat->transform().position();
        st.attendant.root->transform().SetPosition(at + fc::Vec3(-2.0f, 0.0f, 3.5f));
    };
    shots.push_back(cat);
    int failed = 0;
    for (const Shot& s : shots)
        if (only.empty() || only == s.name)
            failed += Render(s, dir + "/" + prefix + "-" + s.name + ".png", width, height, fonts);
    return failed ? 1 : 0;
}
