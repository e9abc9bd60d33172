/*
 * Turns the command line into one run of the game and returns that run's result as the exit code.
 * Options are first bound to local variables, which parsing then fills and checks. After that the
 * data folder is resolved, because both kinds of run receive it through the shared options. Last,
 * the headless flag picks which run starts.
 */
#include <CLI/CLI.hpp>

#include <cstdio>
#include <map>
#include <optional>

#include "app/AppOptions.h"
#include "app/CommandLineChecks.h"
#include "app/DataRoot.h"
#include "app/HeadlessRun.h"
#include "app/desktop/DesktopRun.h"

int main(int argc, char** argv) {
    fc::AppOptions opt;
    CLI::App app{"Forecourt: run a roadside filling station"};
    app.add_flag("--headless", opt.headless, "Run without a window, stepping fixed frames");
    app.add_option("--seconds", opt.seconds, "Headless: seconds of game time to play")
        ->check(fc::GameSeconds());
    app.add_option("--data-dir", opt.dataDir,
                   "Persistent data folder (holds saveData.json); default: XDG data home")
        ->check(fc::NonEmptyPath());
    // Kept apart from opt.dataRoot: this is the folder as typed, empty when the option is absent,
    // while opt.dataRoot later receives the resolved one.
    std::string dataRoot;
    app.add_option("--data-root", dataRoot,
                   "Folder of the game's data (station.json, languages/); default: the "
                   "installed copy beside the program, else the source tree's")
        ->check(fc::NonEmptyPath());
    app.add_option("--seed", opt.seed, "Seed of the scene's random generator")
        ->check(fc::SeedNumber());
    app.add_option("--language", opt.language,
                   "English language name to use instead of the device's");
    app.add_flag("--offline", opt.offline, "Report the network as unreachable");
    app.add_flag("--autopilot", opt.autopilot, "Headless: play through the joystick");
    // The transformer replaces the typed word with its enum value, so "real" or "REAL" gives
    // RunSpeed::Real, and an unlisted word is a parse error.
    const std::map<std::string, fc::RunSpeed> speeds{{"max", fc::RunSpeed::Max},
                                                     {"real", fc::RunSpeed::Real}};
    app.add_option("--speed", opt.speed, "Headless: frames flat out (max) or at real time")
        ->transform(CLI::CheckedTransformer(speeds, CLI::ignore_case));
    app.add_option("--report", opt.report, "Headless: write the JSON run report here")
        ->check(fc::NonEmptyPath());
    app.add_flag("--verbose", opt.verbose, "Also print the game's log on standard error");
    const std::map<std::string, fc::AdsMode> adsModes{
        {"ok", fc::AdsMode::Ok}, {"fail", fc::AdsMode::Fail}, {"none", fc::AdsMode::None}};
    app.add_option("--ads", opt.ads,
                   "Ad network: serve demonstration ads (ok), fail every load (fail), or none")
        ->transform(CLI::CheckedTransformer(adsModes, CLI::ignore_case));
    app.add_option("--notification-delay", opt.notificationDelay,
                   "Desktop: show notifications this many seconds after minimising instead of "
                   "their own delay (for tests)")
        ->check(CLI::NonNegativeNumber);
    // These settings reach RunDesktop only; with --headless they are parsed and checked but have
    // no effect.
    fc::DesktopRunOptions desktop;
    app.add_option("--screenshot", desktop.screenshot,
                   "Desktop: draw off-screen, write this PNG after --after seconds, and exit")
        ->check(fc::NonEmptyPath());
    app.add_option("--after", desktop.after, "Desktop: game seconds before the screenshot")
        ->check(fc::GameSeconds());
    app.add_flag("--has-window", desktop.hasWindow,
                 "Desktop: only tell whether a window can be opened (exit 0) or not (exit 2)");
    app.add_option("--width", desktop.width, "Desktop: window width in points")
        ->check(fc::WindowSide());
    app.add_option("--height", desktop.height, "Desktop: window height in points")
        ->check(fc::WindowSide());
    // Returns from main on a bad option and also after --help, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);
    // An unknown language is no error: the warning is printed and the run goes on.
    if (const auto warning = fc::UnknownLanguageWarning(opt.language))
        std::fprintf(stderr, "forecourt: %s\n", warning->c_str());

    std::string error;
    // An absent option is passed as nullopt rather than as an empty path, so the search can tell
    // that no folder was chosen.
    const auto root = fc::FindDataRoot(
        dataRoot.empty() ? std::nullopt : std::optional<std::filesystem::path>(dataRoot),
        fc::ExecutablePath(argv[0]), FORECOURT_DATA_DIR, error);
    // This comes before either run starts, so even --has-window exits with kExitFailed when no
    // data folder is found.
    if (root.empty()) {
        std::fprintf(stderr, "forecourt: %s\n", error.c_str());
        return fc::kExitFailed;
    }
    // Never empty from here on, so DesktopGame::Start takes its station options from this folder.
    opt.dataRoot = root.string();

    if (!opt.headless) return fc::RunDesktop(opt, desktop);
    return fc::RunHeadless(opt);
}
