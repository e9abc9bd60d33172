/*
 * Checks the device services and the music against SDL itself, with no game pad needed and the
 * dummy audio driver for playback. Results that depend on the machine are either fixed through
 * environment variables, which ScopedEnv restores, or compared with what the machine reports.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "SdlTestSupport.h"
#include "platform/render/MusicSource.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/LanguageNames.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlMusic.h"

namespace fc {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string, because setenv may invalidate the pointer getenv returned. The
        // name is kept only as a pointer, so it must outlive this object.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // An empty optional means the variable was not set before, which differs from being set to
        // an empty string.
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(LanguageNames, IsoCodesToEnglishNames) {
    // Case, region and encoding do not matter: tr_TR.UTF-8 and TR both give Turkish. Unlisted,
    // empty or one-letter codes give Unknown.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "English"}, {"tr", "Turkish"},          {"de", "German"},        {"fr", "French"},
        {"es", "Spanish"}, {"it", "Italian"},          {"pt", "Portuguese"},    {"ru", "Russian"},
        {"ar", "Arabic"},  {"ja", "Japanese"},         {"pt_BR", "Portuguese"}, {"de-AT", "German"},
        {"TR", "Turkish"}, {"tr_TR.UTF-8", "Turkish"}, {"xx", "Unknown"},       {"", "Unknown"},
        {"e", "Unknown"},
    };
    for (const auto& [code, name] : cases)
        EXPECT_EQ(LanguageNameOf(code), name) << code;
}

TEST(SdlDevice, LanguageComesFromTheSystemLocale) {
    // The other three variables can outrank LANG, so they are cleared to let it decide.
    ScopedEnv all("LC_ALL", nullptr), messages("LC_MESSAGES", nullptr), lang("LANG", "tr_TR.UTF-8"),
        language("LANGUAGE", nullptr);
    SdlDevice device;
    EXPECT_EQ(device.SystemLanguage(), "Turkish");
    device.languageOverride = "Arabic";
    EXPECT_EQ(device.SystemLanguage(), "Arabic");
}

TEST(SdlDevice, ForcedOfflineWinsOverTheInterfaces) {
    SdlDevice device;
    // The machine running the test may be offline, so the expected value is asked for, not fixed.
    EXPECT_EQ(device.IsNetworkReachable(), SdlDevice::AnyInterfaceUp());
    device.forceOffline = true;
    EXPECT_FALSE(device.IsNetworkReachable());
}

TEST(SdlDevice, DataFolderFromSdlOrTheOverride) {
    const std::string home = ::testing::TempDir() + "xdg-data";
    ScopedEnv xdg("XDG_DATA_HOME", home.c_str());
    EXPECT_EQ(SdlDevice::DataFolder("org", "app", "/tmp/elsewhere/"), "/tmp/elsewhere/");
    const std::string folder = SdlDevice::DataFolder("forecourt-test", "demo");
    // rfind from position 0 is a starts-with test: the folder must lie under the XDG_DATA_HOME set
    // above.
    EXPECT_EQ(folder.rfind(home, 0), 0u) << folder;
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(SdlDevice, HapticsWithoutAGamePadDoNothing) {
    SdlDevice device;
    device.HapticLight();
    device.HapticMedium();
    EXPECT_EQ(device.rumblesSent(), 0);
    device.SetTargetFrameRate(30);
    EXPECT_EQ(device.targetFrameRate(), 30);
}

TEST(SdlMusic, LoopIsSeamlessAndAudible) {
    const std::vector<int16_t> s = SdlMusic::Synthesise();
    ASSERT_EQ(s.size(), static_cast<size_t>(8 * SdlMusic::kRate * 2));
    int loudest = 0;
    // Widened to int before abs, so a sample of -32768 counts as 32768 and fails the clipping
    // check below.
    for (int16_t v : s)
        loudest = std::max(loudest, std::abs(static_cast<int>(v)));
    EXPECT_GT(loudest, 3000);
    EXPECT_LT(loudest, 32767) << "clipped";
    // Both ends are near silence, so the loop does not click where it wraps.
    EXPECT_LT(std::abs(s.front()), 200);
    EXPECT_LT(std::abs(s.back()), 200);
}

TEST(SdlMusic, PlaysWhileAnActiveSourceWantsIt) {
    // The drivers must be chosen before SdlMusic opens the audio device.
    test::UseHeadlessDrivers();
    Scene scene;
    GameObject* obj = scene.CreateObject("music");
    auto* source = obj->AddComponent<MusicSource>();
    scene.Begin();
    SdlMusic music(nullptr);
    ASSERT_TRUE(music.available());
    music.Update(scene, false);
    EXPECT_TRUE(music.playing());
    music.Update(scene, true);  // in the background
    EXPECT_FALSE(music.playing());
    music.Update(scene, false);
    EXPECT_TRUE(music.playing());
    source->mute = true;
    music.Update(scene, false);
    EXPECT_FALSE(music.playing());
    // Unmuted again first, so that only the inactive object can be what stops the music.
    source->mute = false;
    obj->SetActive(false);
    music.Update(scene, false);
    EXPECT_FALSE(music.playing());
}

}  // namespace
}  // namespace fc
