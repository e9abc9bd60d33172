// Kill test of the save path: starts the headless game on one data folder again and again and
// SIGKILLs it, at random moments and right inside saves (when the temporary file appears).
// After each kill the folder must hold the last save that completed (or the one that was being
// swapped in at the kill), whole and readable, nothing may have been put aside as unreadable,
// and the next start must load exactly that state.
//
//   kill_test --binary build/release/src/forecourt [--kills 200] [--seed 1] [--folder DIR]
//
// The game logs "Otomatik olarak kaydediliyor: x y z" before each auto-save and the saved line
// after it; the attendant's position in the first names the save, and the file must hold it.

#include <fcntl.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "core/SaveData.h"

namespace fs = std::filesystem;

namespace {

const std::string kSaveName = "saveData.json";
const std::string kTempName = "tempSaveData.json";
const std::string kSavingLine = "Otomatik olarak kaydediliyor: ";
constexpr float kHeadingSlack = 1e-3f;
constexpr int kProgressEvery = 100;
const std::string kSavedLine = "Oyuncu verisi güvenli bir şekilde kaydedildi: ";

struct Options {
    std::string binary;
    int kills = 200;
    unsigned seed = 1;
    fs::path folder;
};

struct Position {
    float x = 0, y = 0, z = 0;
    bool operator==(const Position&) const = default;
};

struct Tally {
    int kills = 0;
    int duringSave = 0;  // the temporary file was there when the game died
    int savesCompleted = 0;
    int failures = 0;
};

std::optional<std::string> Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t Spawn(const std::vector<std::string>& args, const fs::path& errPath) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int null = ::open("/dev/null", O_RDWR);
    dup2(null, 0);
    dup2(null, 1);
    dup2(err, 2);
    std::vector<char*> argv;
    for (const std::string& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

// Waits until the game has begun its `n`-th save (the temporary file is created), or `limit`.
void WaitForSave(int inotifyFd, int n, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    char buffer[4096];
    while (n > 0 && std::chrono::steady_clock::now() < end) {
        const ssize_t len = read(inotifyFd, buffer, sizeof buffer);
        if (len <= 0) {
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            continue;
        }
        for (ssize_t i = 0; i < len;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
            if (e->len > 0 && kTempName == e->name) --n;
            i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
}

std::optional<Position> ParsePosition(const std::string& text) {
    Position p;
    if (std::sscanf(text.c_str(), "%f %f %f", &p.x, &p.y, &p.z) != 3) return std::nullopt;
    return p;
}

// The saves of one run as its log tells: the last one that completed, and one begun after it.
struct SavesSeen {
    std::optional<Position> completed;
    std::optional<Position> begun;
    int completedCount = 0;
};

SavesSeen ReadLog(const std::string& log) {
    SavesSeen seen;
    std::istringstream lines(log);
    std::string line;
    while (std::getline(lines, line)) {
        if (const size_t at = line.find(kSavingLine); at != std::string::npos) {
            seen.begun = ParsePosition(line.substr(at + kSavingLine.size()));
        } else if (line.find(kSavedLine) != std::string::npos && seen.begun) {
            seen.completed = seen.begun;
            seen.begun.reset();
            ++seen.completedCount;
        }
    }
    return seen;
}

// A whole save: every key, and nothing the reader had to drop or correct.
std::optional<fc::SaveData> ReadWhole(const std::string& text, std::string& why) {
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    if (!doc.is_object() || doc.size() != 34) {
        why = "not a whole save";
        return std::nullopt;
    }
    fc::SaveDataReading r = fc::ParseSaveData(text);
    if (!r.data || !r.warnings.empty()) {
        why = r.data ? r.warnings.front() : r.error;
        return std::nullopt;
    }
    return r.data;
}

bool AnythingAside(const fs::path& folder) {
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind("saveData.json.", 0) == 0) return true;
    return false;
}

class KillTest {
public:
    explicit KillTest(Options o) : o_(std::move(o)), rng_(o_.seed) {}

    int Run() {
        fs::remove_all(o_.folder);
        fs::create_directories(o_.folder / "data");
        for (int i = 0; i < o_.kills; ++i) {
            Round(i);
            if ((i + 1) % kProgressEvery == 0)
                std::fprintf(stderr, "kill test: %d of %d kills, %d failures\n", i + 1, o_.kills,
                             t_.failures);
        }
        std::printf(
            "kill test: %d kills (%d inside a save), %d saves completed before them, %d failures\n",
            t_.kills, t_.duringSave, t_.savesCompleted, t_.failures);
        return t_.failures == 0 ? 0 : 1;
    }

private:
    fs::path data() const { return o_.folder / "data"; }

    void Fail(int round, const std::string& what) {
        ++t_.failures;
        if (t_.failures <= 20) std::fprintf(stderr, "kill %d: %s\n", round, what.c_str());
    }

    void Round(int round) {
        const std::optional<std::string> before = Slurp(data() / kSaveName);
        const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(fd, data().c_str(), IN_CREATE);
        const fs::path log = o_.folder / "run.log";
        const pid_t pid =
            Spawn({o_.binary, "--headless", "--autopilot", "--verbose", "--seconds", "1000000",
                   "--seed", std::to_string(o_.seed + round), "--data-dir", data().string()},
                  log);
        if (round % 2 == 0) {
            std::uniform_int_distribution<int> ms(0, 1500);
            std::this_thread::sleep_for(std::chrono::milliseconds(ms(rng_)));
        } else {
            std::uniform_int_distribution<int> nth(1, 40);
            WaitForSave(fd, nth(rng_), std::chrono::seconds(10));
        }
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        close(fd);
        ++t_.kills;
        if (fs::exists(data() / kTempName)) ++t_.duringSave;
        if (!WIFSIGNALED(status)) Fail(round, "the game ended before the kill");
        const SavesSeen seen = ReadLog(Slurp(log).value_or(""));
        t_.savesCompleted += seen.completedCount;
        Check(round, before, seen);
    }

    void Check(int round, const std::optional<std::string>& before, const SavesSeen& seen) {
        if (AnythingAside(data())) return Fail(round, "a save was put aside as unreadable");
        const std::optional<std::string> text = Slurp(data() / kSaveName);
        if (!text) {
            if (before || seen.completed) Fail(round, "the save file is gone");
            return;
        }
        std::string why;
        const std::optional<fc::SaveData> d = ReadWhole(*text, why);
        if (!d) return Fail(round, "the save file is damaged: " + why);
        const Position p{d->positionX, d->positionY, d->positionZ};
        const bool isCompleted = seen.completed && p == *seen.completed;
        const bool isBegun = seen.begun && p == *seen.begun;
        const bool untouched = !seen.completed && before && *text == *before;
        if (!isCompleted && !isBegun && !untouched)
            return Fail(round, "the save file is not the last completed save");
        CheckNextStart(round, *text);
    }

    // A start with no frames restores the file and, going to the background, saves at once:
    // what it writes is what it loaded, but for two things the restore itself changes: a spent
    // countdown starts afresh, and the heading comes back through a rotation (a float step off).
    void CheckNextStart(int round, const std::string& text) {
        const fs::path log = o_.folder / "start.log";
        const pid_t pid =
            Spawn({o_.binary, "--headless", "--seconds", "0", "--data-dir", data().string()}, log);
        int status = 0;
        waitpid(pid, &status, 0);
        const std::string startLog = Slurp(log).value_or("");
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return Fail(round, "the next start failed: " + startLog);
        if (startLog.find("Kayıt") != std::string::npos)
            return Fail(round, "the next start complained: " + startLog);
        std::string why;
        std::optional<fc::SaveData> was = ReadWhole(text, why);
        std::optional<fc::SaveData> now = ReadWhole(Slurp(data() / kSaveName).value_or(""), why);
        if (!was || !now) return Fail(round, "the next start left no whole save: " + why);
        if (!(was->currenttime > 0.0f)) was->currenttime = fc::kMaxCountdown;
        if (std::fabs(now->rotationY - was->rotationY) < kHeadingSlack)
            now->rotationY = was->rotationY;
        if (fc::ToJson(*now) != fc::ToJson(*was))
            Fail(round, "the next start did not load the save as it was:\n" + fc::ToJson(*was) +
                            "\nbecame\n" + fc::ToJson(*now));
    }

    Options o_;
    std::mt19937 rng_;
    Tally t_;
};

}  // namespace

int main(int argc, char** argv) {
    Options o;
    o.folder = fs::temp_directory_path() / ("forecourt-kill-test-" + std::to_string(getpid()));
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string key = argv[i];
        const std::string value = argv[i + 1];
        if (key == "--binary")
            o.binary = value;
        else if (key == "--kills")
            o.kills = std::atoi(value.c_str());
        else if (key == "--seed")
            o.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        else if (key == "--folder")
            o.folder = value;
        else {
            std::fprintf(stderr, "kill_test: unknown option %s\n", key.c_str());
            return 2;
        }
    }
    if (o.binary.empty() || o.kills < 1) {
        std::fprintf(stderr,
                     "usage: kill_test --binary PATH [--kills N] [--seed S] [--folder DIR]\n");
        return 2;
    }
    const int code = KillTest(o).Run();
    if (code == 0) fs::remove_all(o.folder);
    return code;
}
