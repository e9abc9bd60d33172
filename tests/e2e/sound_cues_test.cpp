#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/HeadlessSession.h"
#include "app/RunReport.h"
#include "e2e/E2eFolder.h"
#include "platform/headless/RecordedAudio.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Button.h"
#include "station/Station.h"
#include "ui/SoundCues.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

long Count(const RunReport& r, const std::string& name) {
    for (const auto& [n, c] : r.sounds)
        if (n == name) return c;
    return 0;
}

// Five minutes played through the joystick: every effect the play went through was heard, as
// often as the station says it happened.
TEST(SoundCues, FollowWhatHappensInPlay) {
    E2eFolder dir;
    HeadlessSession s(HeadlessOptions(dir, 1, true));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    s.Run(300.0);
    const RunReport r = s.Report();
    ASSERT_GT(r.served.fuel, 0);
    EXPECT_EQ(Count(r, "zone_opened"), r.level);  // from a fresh start, one per zone opened
    constexpr long kCoinsPerStep = 5;             // a zone takes its price five coins a tick
    EXPECT_EQ(Count(r, "pay") * kCoinsPerStep, r.zonePayments);
    EXPECT_GE(Count(r, "car_arrived"), r.served.fuel);
    EXPECT_GE(Count(r, "nozzle_taken"), r.served.fuel);
    // A nozzle is hung back once for each time it was taken, but when the run stops the
    // attendant and a pump worker may each still hold one.
    EXPECT_LE(Count(r, "nozzle_hung"), Count(r, "nozzle_taken"));
    EXPECT_GE(Count(r, "nozzle_hung"), Count(r, "nozzle_taken") - 2);
    EXPECT_GT(Count(r, "coin"), 0);
}

TEST(SoundCues, ButtonsClickAndMutingSilencesEverything) {
    E2eFolder dir;
    HeadlessSession s(HeadlessOptions(dir, 1, false));
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    auto* audio = static_cast<RecordedAudio*>(s.scene().services().audio);
    ASSERT_NE(audio, nullptr);
    Button* close = s.station().ui.countdownButton;
    ASSERT_NE(close, nullptr);
    close->interactable = true;  // it waits for the countdown otherwise
    close->Click();
    EXPECT_EQ(audio->count("click"), 1);
    audio->SetMuted(true);
    close->Click();
    PlayCue(s.scene(), Cue::ZoneOpened);
    EXPECT_EQ(audio->count("click"), 1);
    EXPECT_EQ(audio->count("zone_opened"), 0);
}

TEST(SoundSynth, SamplesFollowTheRecipe) {
    const SoundRecipe& coin = CueRecipe(Cue::CoinPickUp);
    const auto a = SynthesiseSound(coin, 44100);
    EXPECT_EQ(a, SynthesiseSound(coin, 44100));  // the same recipe, the same samples
    // As long as its last tone ends, stereo, both sides alike.
    EXPECT_EQ(a.size(), static_cast<size_t>((0.06f + 0.16f) * 44100) * 2);
    long loud = 0;
    for (size_t i = 0; i + 1 < a.size(); i += 2) {
        EXPECT_EQ(a[i], a[i + 1]);
        loud = std::max<long>(loud, std::abs(a[i]));
    }
    EXPECT_GT(loud, 3000);
    // Clicks at the ends are what a release is for: the last sample is silent.
    EXPECT_LT(std::abs(a[a.size() - 2]), 200);
    EXPECT_TRUE(SynthesiseSound(SoundRecipe{"none", {}}, 44100).empty());
}

}  // namespace
}  // namespace fc
