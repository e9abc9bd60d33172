/*
 * Tries the game's notifications on a real daemon, then on a session bus that does not exist. The
 * first test pushes window events into SDL, keeps the loop running and asks dunst how many
 * notifications are on the screen. The second drives DesktopNotifications alone and counts the
 * warnings in its log. The display and bus address are environment variables of the whole process,
 * so each test points them where it needs before creating what uses them.
 */
#include <SDL.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "SdlTestSupport.h"
#include "app/desktop/DesktopGame.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/DesktopNotifications.h"
#include "platform/services/Log.h"
#include "platform/services/MainQueue.h"

namespace fc {
namespace {

// Returns what the command wrote to standard output, reading until the pipe closes. The exit
// status is dropped and a failed popen gives an empty string, so callers judge by the text alone.
std::string Shell(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[512];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0)
            out.append(buf, n);
        pclose(p);
    }
    return out;
}

bool Installed(const std::string& program) {
    return Shell("command -v " + program + " >/dev/null 2>&1 && echo yes") == "yes\n";
}

// Calls `each` before every check in the loop, on the caller's thread, about every 20 ms. The last
// check after the deadline catches a condition that came true during the final sleep.
bool WaitFor(const std::function<bool()>& done, double seconds,
             const std::function<void()>& each = {}) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        if (each) each();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return done();
}

/// A notification daemon of the test's own: an X server (Xvfb) for it to draw on, a private
/// session bus, and dunst on both. The process's DISPLAY and session bus point at them.
class PrivateNotificationDaemon {
public:
    // The order matters: child processes inherit the environment, so DISPLAY and the bus address
    // must be set before dunst starts. A failed step records what is missing and returns normally,
    // so the destructor still stops whatever was started.
    PrivateNotificationDaemon() {
        for (const char* p : {"Xvfb", "dbus-daemon", "dunst", "dunstctl"})
            if (!Installed(p)) {
                missing_ = p;
                return;
            }
        // Starting from the process id keeps parallel runs apart, and numbers with a lock file are
        // passed over. Process 4321, for example, starts at 60 + 121 = 181.
        int n = 60 + getpid() % 200;
        while (std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            ++n;
        const std::string display = ":" + std::to_string(n);
        Spawn("Xvfb " + display + " -nolisten tcp -screen 0 640x480x24");
        if (!WaitFor(
                [n] { return std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)); },
                10)) {
            missing_ = "a running Xvfb";
            return;
        }
        setenv("DISPLAY", display.c_str(), 1);
        // Both values go to standard output, the address on the first line and the process id on
        // the second. The id is needed because the forked bus is not a child that Spawn could
        // record.
        const std::string bus =
            Shell("dbus-daemon --session --fork --print-address=1 --print-pid=1");
        const size_t cut = bus.find('\n');
        if (cut == std::string::npos) {
            missing_ = "a session bus";
            return;
        }
        setenv("DBUS_SESSION_BUS_ADDRESS", bus.substr(0, cut).c_str(), 1);
        pids_.push_back(std::stoi(bus.substr(cut + 1)));
        Spawn("dunst");
        // dunstctl prints a count only once dunst answers on the bus, so any output means it is
        // ready.
        if (!WaitFor([this] { return !Shell("dunstctl count displayed 2>/dev/null").empty(); }, 10))
            missing_ = "a running dunst";
    }
    ~PrivateNotificationDaemon() {
        // Stops in reverse order of starting: dunst first, then the bus and the X server it relies
        // on.
        for (auto it = pids_.rbegin(); it != pids_.rend(); ++it)
            kill(*it, SIGTERM);
    }

    /// Empty when the daemon runs; else what is missing.
    const std::string& missing() const { return missing_; }
    /// Notifications on the screen now.
    int Displayed() const {
        // No answer gives -1, so a daemon that has died cannot pass for one showing 0
        // notifications.
        const std::string n = Shell("dunstctl count displayed 2>/dev/null");
        return n.empty() ? -1 : std::stoi(n);
    }
    /// Every notification the daemon has seen, as its JSON history.
    std::string History() const {
        return Shell("dunstctl count displayed >/dev/null; dunstctl history") +
               Shell("dunstctl count waiting");
    }

private:
    void Spawn(const std::string& command) {
        // The redirection is needed: a background process that kept the pipe open would leave
        // Shell reading until it ended. `echo $!` then prints only the process id.
        const std::string pid = Shell(command + " >/dev/null 2>&1 & echo $!");
        if (!pid.empty()) pids_.push_back(std::stoi(pid));
    }
    std::vector<int> pids_;
    std::string missing_;
};

// Only queues the event; the loop sees it on its next Frame, so callers run one before checking
// the result.
void WindowEvent(DesktopLoop& loop, Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = loop.window().id();
    e.window.event = event;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

// Minimising the game schedules the come-back notification; with its delay shortened it
// shows on the desktop while the window stays minimised, and restoring the window removes it.
TEST(DesktopNotifications, MinimisedGameRaisesTheComeBackNotification) {
    PrivateNotificationDaemon daemon;
    if (!daemon.missing().empty()) GTEST_SKIP() << "needs " << daemon.missing();
    // The process id keeps parallel runs from sharing saved data. The block below ends the game
    // before its folder is removed.
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("forecourt-notify-" + std::to_string(getpid()));
    {
        auto loop = test::MakeLoop();
        AppOptions options;
        options.ads = AdsMode::None;
        options.notificationDelay = 1.0;
        DesktopGame game(options, data.string());
        loop->UseDevice(&game.services().device);
        std::string error;
        ASSERT_TRUE(game.Start(&error)) << error;
        for (int i = 0; i < 10; ++i)
            loop->Frame(game.scene(), 1.0f / 60);
        EXPECT_EQ(daemon.Displayed(), 0);
        WindowEvent(*loop, SDL_WINDOWEVENT_MINIMIZED);
        loop->Frame(game.scene(), 1.0f / 60);
        ASSERT_TRUE(loop->paused());
        // Passed to WaitFor so that the paused loop keeps running while the daemon is polled.
        auto frame = [&] { loop->Frame(game.scene(), 1.0f / 60); };
        ASSERT_TRUE(WaitFor([&] { return daemon.Displayed() == 1; }, 10, frame))
            << "no notification on the desktop";
        EXPECT_EQ(game.services().notifications.shownCount(), 1);
        WindowEvent(*loop, SDL_WINDOWEVENT_RESTORED);
        frame();
        EXPECT_TRUE(WaitFor([&] { return daemon.Displayed() == 0; }, 10, frame))
            << "coming back did not remove it";
        const std::string history = daemon.History();
        EXPECT_NE(history.find("Come back"), std::string::npos) << history;
        EXPECT_NE(history.find("Cars are waiting for you to fuel up"), std::string::npos);
    }
    std::filesystem::remove_all(data);
}

// No daemon to talk to: one warning, however many notifications come due, and nothing else.
TEST(DesktopNotifications, WithoutADaemonWarnsOnceAndGoesOn) {
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/forecourt-bus", 1);
    unsetenv("DISPLAY");
    Log log("notify-test", false, true);
    MainQueue queue;
    DesktopNotifications notes(queue, log);
    notes.delayOverride = 0.01;
    for (int i = 0; i < 3; ++i)
        notes.Schedule({"Come back", "Cars are waiting", "icon_0", "icon_1", 1800},
                       "default_channel");
    ASSERT_TRUE(WaitFor([&] { return notes.pendingCount() == 0; }, 10));
    // Leaves time for late posts before draining, so that a second warning would be counted too.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    queue.Drain();
    int warnings = 0;
    for (const LogLine& l : log.lines())
        if (l.level == LogLevel::Warning &&
            l.text.find("Desktop notifications are not available") != std::string::npos)
            ++warnings;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(notes.shownCount(), 0);
}

}  // namespace
}  // namespace fc
