// Whatever lies under the save file's name, the restore comes back promptly, keeps aside what it
// could not take in full, starts the game in a state its rules allow, and the next save works.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>

#include "core/EconomyFixture.h"
#include "core/SaveData.h"

namespace fc::test {
namespace {

namespace fs = std::filesystem;

// What the folder must hold after the restore.
enum class Kept {
    Nothing,  // the file was taken whole
    Copy,     // taken with values dropped or repaired: a copy of it lies aside
    Moved,    // not taken at all: it was moved aside and the game starts afresh
};

struct HostileCase {
    const char* name;
    std::function<void(const fs::path& save)> lay;
    Kept kept;
    int coin;  // the balance after the restore
};

void WriteRaw(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string Nested(int depth) {
    return std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']');
}

// A whole save of the game with a few values replaced.
std::string SaveWith(const nlohmann::json& changes) {
    SaveData d;
    d.coin = 321;
    d.level = 1;
    d.paramiktari2 = 3;
    d.angerparamiktari2 = 1;
    auto doc = nlohmann::ordered_json::parse(ToJson(d));
    for (auto it = changes.begin(); it != changes.end(); ++it)
        doc[it.key()] = it.value();
    return doc.dump(4);
}

const HostileCase kCases[] = {
    {"fifo", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }, Kept::Moved, 100},
    {"link_to_fifo",
     [](const fs::path& p) {
         const fs::path fifo = p.parent_path() / "pipe";
         ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
         fs::create_symlink(fifo, p);
     },
     Kept::Moved, 100},
    {"link_to_dev_zero", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }, Kept::Moved,
     100},
    {"link_to_dev_urandom", [](const fs::path& p) { fs::create_symlink("/dev/urandom", p); },
     Kept::Moved, 100},
    {"dangling_link", [](const fs::path& p) { fs::create_symlink(p.string() + ".gone", p); },
     Kept::Moved, 100},
    {"directory", [](const fs::path& p) { fs::create_directory(p); }, Kept::Moved, 100},
    {"empty", [](const fs::path& p) { WriteRaw(p, ""); }, Kept::Moved, 100},
    {"nul_inside", [](const fs::path& p) { WriteRaw(p, std::string("{\"coin\": 5\0}", 12)); },
     Kept::Moved, 100},
    {"bigger_than_the_bound",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"pad", std::string(FileStorage::kMaxReadBytes, 'x')}}));
     },
     Kept::Moved, 100},
    {"deep_nesting", [](const fs::path& p) { WriteRaw(p, Nested(400000)); }, Kept::Moved, 100},
    {"deep_nesting_in_a_value",
     [](const fs::path& p) {
         std::string text = SaveWith({});
         text.replace(text.find("321"), 3, Nested(200000));
         WriteRaw(p, text);
     },
     Kept::Copy, 0},
    {"huge_string_under_the_bound",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"pad", std::string(900000, 'x')}}));
     },
     Kept::Nothing, 321},
    {"byte_order_mark", [](const fs::path& p) { WriteRaw(p, "\xEF\xBB\xBF" + SaveWith({})); },
     Kept::Nothing, 321},
    {"integral_floats",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"coin", 1e3}, {"level", 1.0}, {"paramiktari2", 3.0}}));
     },
     Kept::Nothing, 1000},
    {"more_anger_than_units",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"angerparamiktari2", 7}}));
     },
     Kept::Copy, 321},
    {"negative_balance",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"coin", -50}}));
     },
     Kept::Copy, 0},
    {"balance_at_the_int_limit",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"coin", 2147483647}}));
     },
     Kept::Copy, kMaxBalance},
    {"fund_out_of_range",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"angerpara", 500}}));
     },
     Kept::Copy, 321},
    {"zone_price_above_the_scene_price",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"totalreduc", 999999}}));
     },
     Kept::Copy, 321},
    {"negative_fund",
     [](const fs::path& p) {
         WriteRaw(p, SaveWith({{"angerpara", -1}}));
     },
     Kept::Copy, 321},
};

class HostileSaveTest : public ::testing::TestWithParam<HostileCase> {};

// Runs the restore on another thread; a restore stuck on a pipe is freed by opening the pipe's
// other end, so a hang fails the test instead of stalling the suite.
bool RestoresPromptly(EconomyScene& s, const fs::path& save) {
    std::packaged_task<void()> task([&s] { s.save->LoadPlayerData(); });
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    const bool prompt = done.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    if (!prompt) {
        const int fd = ::open(save.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) ::close(fd);
    }
    worker.join();
    done.get();
    return prompt;
}

TEST_P(HostileSaveTest, LoadsPromptlyKeepsAsideWhatItMustAndSavesAgain) {
    const HostileCase& c = GetParam();
    EconomyScene s;
    const fs::path save = s.folder.path / "saveData.json";
    c.lay(save);
    ASSERT_TRUE(RestoresPromptly(s, save)) << "the restore blocked";

    const fs::path aside = s.folder.path / "saveData.json.corrupt";
    std::error_code ec;
    switch (c.kept) {
        case Kept::Nothing:
            EXPECT_FALSE(fs::exists(fs::symlink_status(aside, ec))) << "nothing was to be kept";
            break;
        case Kept::Copy:
            EXPECT_EQ(s.Text("saveData.json.corrupt"), s.ReadSave()) << "a copy as it was";
            break;
        case Kept::Moved:
            EXPECT_TRUE(fs::exists(fs::symlink_status(aside, ec))) << "moved aside";
            EXPECT_FALSE(fs::exists(fs::symlink_status(save, ec))) << "the name is free again";
            EXPECT_TRUE(s.log.Contains(LogLevel::Error, "Kayıt dosyası okunamadı"));
            break;
    }
    EXPECT_EQ(s.gm->Coin(), c.coin);
    EXPECT_GE(s.gm->Angerpara(), 0);
    EXPECT_LE(s.gm->Angerpara(), kMaxFund);
    for (const benzin* slot : s.slots)
        EXPECT_LE(slot->angerparamiktari, slot->paramiktari);

    // The game plays on: the next save leaves a regular file that reads back whole.
    s.save->SavePlayerData(s.gm->Coin(), s.gm->level, Vec3(0.0f));
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(save, ec)));
    const SaveDataReading back = ParseSaveData(s.ReadSave());
    ASSERT_TRUE(back.data);
    EXPECT_TRUE(back.warnings.empty());
    EXPECT_EQ(back.data->coin, c.coin);
}

INSTANTIATE_TEST_SUITE_P(Files, HostileSaveTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fc::test
