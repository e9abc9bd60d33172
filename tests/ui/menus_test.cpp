// The settings panel, the dim panel shared by the popups, the rate-us popup, the credits and the
// outward links, on the shipped station and through the press routing a finger uses.

#include <gtest/gtest.h>

#include <string>

#include "cars/BenzinlikAc.h"
#include "core/GameReward.h"
#include "core/PlayerController.h"
#include "core/kasa.h"
#include "platform/render/MusicSource.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Joystick.h"
#include "platform/widgets/Toggle.h"
#include "service/Fuel.h"
#include "service/InteractPomp.h"
#include "ui/MenuFixture.h"
#include "ui/SoundCues.h"

namespace fc::test {
namespace {

using Menus = MenuStation;

// Reads the x axis alone, which stands for the whole scale of a popup or button: the tests take 0
// as closed and 1 as fully open.
float ScaleOf(const GameObject* obj) {
    return obj->transform().localScale.x;
}

// Counts of music listeners are compared with the count taken before opening, so listeners
// attached elsewhere do not matter. Opening must add exactly one and closing must take it away
// again.
TEST_F(Menus, PauseOpensTheSettingsOverTheDimPanelAndADimPressClosesThem) {
    GameObject* dim = st.ui.dimPanel;
    const int listeners = st.ui.music->listenerCount();
    OpenSettings();
    EXPECT_TRUE(menus.settingsOpen());
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.settings), 1.0f);
    EXPECT_TRUE(dim->activeInHierarchy());
    EXPECT_FLOAT_EQ(dim->GetComponent<Image>()->color.a, UIScript::kDimAlpha);
    EXPECT_EQ(st.ui.music->listenerCount(), listeners + 1) << "music listener attached";
    EXPECT_EQ(PressTargetAt(w.scene, CentreOf(st.ui.pauseButton->gameObject()), m), dim)
        << "the dim panel covers the heads-up";

    // A settings panel that stopped the scene clock would leave this time unchanged over the run
    // below and fail the check.
    const double before = w.scene.time();
    EXPECT_EQ(TapAt(Beside()), dim);
    w.Run(0.3f);
    EXPECT_GT(w.scene.time(), before) << "the game goes on behind the panel";
    EXPECT_FALSE(menus.settingsOpen());
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.settings), 0.0f);
    EXPECT_FALSE(dim->activeInHierarchy());
    EXPECT_EQ(st.ui.music->listenerCount(), listeners) << "music listener detached";
}

// The switch acts through a listener that is attached while the settings are open. Flipping it on
// the closed panel therefore changes the toggle but leaves the music object as it was.
TEST_F(Menus, MusicSwitchDeactivatesTheMusicObjectOnlyWhileTheSettingsAreOpen) {
    ASSERT_TRUE(st.music->activeSelf()) << "music plays from the start";
    st.ui.music->SetIsOn(false);  // no listener while closed
    EXPECT_TRUE(st.music->activeSelf());
    // Back to on before opening, so that the first tap below switches the music off and the second
    // switches it on.
    st.ui.music->SetIsOn(true);
    OpenSettings();
    Tap(st.ui.music->gameObject());
    EXPECT_FALSE(st.ui.music->isOn());
    EXPECT_FALSE(st.music->activeSelf());
    Tap(st.ui.music->gameObject());
    EXPECT_TRUE(st.music->activeSelf());
}

// Escape opens the panel and the pause handler then asks for it again while it is open. The second
// request must neither close the panel nor attach another listener, since a doubled one would
// handle each switch press twice.
TEST_F(Menus, EscapeOpensAndClosesTheSettingsAndOpeningTwiceAttachesOneListener) {
    const int listeners = st.ui.music->listenerCount();
    menus.OnEscape();
    menus.OnClick_Pause();
    EXPECT_TRUE(menus.settingsOpen());
    EXPECT_EQ(st.ui.music->listenerCount(), listeners + 1);
    w.Run(0.3f);
    menus.OnEscape();
    w.Run(0.3f);
    EXPECT_FALSE(menus.settingsOpen());
    EXPECT_FALSE(st.ui.dimPanel->activeInHierarchy());
    EXPECT_EQ(st.ui.music->listenerCount(), listeners);
}

// The knob has to be the first child of its switch. For the on side only the sign of x is checked;
// the off side must rest at exactly -40 once the slide is over.
TEST_F(Menus, SwitchKnobsStartOnAndSlideOffWhenSwitched) {
    w.Run(0.2f);
    for (Toggle* t : {st.ui.sound, st.ui.music, st.ui.haptics}) {
        const GameObject* knob = t->gameObject()->child(0);
        EXPECT_TRUE(t->isOn());
        EXPECT_GT(knob->transform().localPosition.x, 0.0f) << "an on switch shows its knob on";
    }
    OpenSettings();
    Tap(st.ui.haptics->gameObject());
    w.Run(0.3f);
    EXPECT_FLOAT_EQ(st.ui.haptics->gameObject()->child(0)->transform().localPosition.x, -40.0f);
}

// The same press beside the panel has two outcomes. While the credits are shown the dim panel
// takes it and nothing closes; once a tap on the credits themselves has closed them, it closes the
// settings. The links button for the credits shrinks to 0 in the meantime, and the mail button
// must be back at full scale afterwards.
TEST_F(Menus, CreditsSwallowPressesBesideThemUntilTappedAway) {
    OpenSettings();
    Tap(st.ui.creditsButton);
    w.Run(0.3f);
    EXPECT_TRUE(menus.creditsShown());
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.credits), 1.0f);
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.creditsButton->gameObject()), 0.0f);

    EXPECT_EQ(TapAt(Beside()), st.ui.dimPanel) << "swallowed, not walked on";
    w.Run(0.3f);
    EXPECT_TRUE(menus.settingsOpen()) << "a press beside the credits closes nothing";
    EXPECT_FALSE(st.ui.joystick->pressed());

    Tap(st.ui.credits);
    w.Run(0.3f);
    EXPECT_FALSE(menus.creditsShown());
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.mailButton->gameObject()), 1.0f);
    TapAt(Beside());
    w.Run(0.3f);
    EXPECT_FALSE(menus.settingsOpen());
}

// Pointers to members let the table be built before any station exists. The test applies `control`
// to the station's interface and `link` to the links of the build.
struct LinkCase {
    const char* name;
    Button* StationInterface::*control;
    std::string OutwardLinks::*link;
    const char* scheme;
};

class MenuLinks : public MenuStation, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(MenuLinks, EachControlOpensItsBuildLink) {
    const LinkCase& c = GetParam();
    OpenSettings();
    Tap(st.ui.*c.control);
    const auto& urls = w.platform.device.openedUrls();
    // Has to be an ASSERT: the lines below index the first address, which does not exist if the
    // tap opened nothing.
    ASSERT_EQ(urls.size(), 1u);
    EXPECT_EQ(urls[0], OutwardLinks::OfBuild().*c.link);
    // Searching backwards from position 0 can match only at the very start, so the result is 0
    // exactly when the address begins with the scheme.
    EXPECT_EQ(urls[0].rfind(c.scheme, 0), 0u) << urls[0];
    EXPECT_NE(urls[0].find("forecourt"), std::string::npos) << "a link of this game's own";
}

INSTANTIATE_TEST_SUITE_P(
    Links, MenuLinks,
    ::testing::Values(
        LinkCase{"terms", &StationInterface::termsEntry, &OutwardLinks::terms, "https://"},
        LinkCase{"privacy", &StationInterface::privacyEntry, &OutwardLinks::privacy, "https://"},
        LinkCase{"company", &StationInterface::linkedinButton, &OutwardLinks::company, "https://"},
        LinkCase{"mail", &StationInterface::mailButton, &OutwardLinks::mail, "mailto:"}),
    [](const auto& info) { return std::string(info.param.name); });

// How the rate action is reached, and what it must give.
enum class RateVia { PopupButton, SettingsEntry, CloseHint, Beside };

// One way to reach or leave the rate action, with the state before it and the results expected
// after it. Coins and the review or store request are separate columns because a press can give
// one without the other.
struct RateCase {
    const char* name;
    bool rated;         // `oyladi` before
    bool openPopup;     // the heads-up star pressed first
    float waitSeconds;  // after opening, before the press
    RateVia via;
    int coins;       // coins gained
    int reviews;     // rating popups requested
    int storePages;  // store pages opened
    bool popupGone;  // the rate-us popup inactive afterwards
};

class RateUs : public MenuStation, public ::testing::WithParamInterface<RateCase> {};

// Whether the player has rated before chooses between the review popup and the store page; whether
// the popup is fully open decides the coins. So "firstRate" gives 100 coins and one review,
// "laterRateOpensTheStore" gives 100 coins and one store page, and "pressedWhileGrowing", 0.1 s
// after opening, gives a review but no coins and leaves the popup up.
TEST_P(RateUs, GivesTheOneTimeCoinsOnlyFromTheFullyOpenPopup) {
    const RateCase& c = GetParam();
    st.gm->oyladi = c.rated;
    st.ui.rateUsButton->transform().localScale = Vec3(1.0f);  // level 3 shows it
    const int coins = st.gm->Coin();
    if (c.openPopup) {
        Tap(st.ui.rateUsButton);
        EXPECT_FALSE(st.ui.rateUsButton->activeSelf()) << "hidden for the rest of the run";
        w.Run(c.waitSeconds);
    }
    switch (c.via) {
        case RateVia::PopupButton:
            Tap(st.ui.rateButton);
            break;
        case RateVia::SettingsEntry:
            OpenSettings();
            Tap(st.ui.rateEntry);
            break;
        case RateVia::CloseHint:
            Tap(st.ui.rateHint);
            break;
        case RateVia::Beside:
            EXPECT_EQ(TapAt(Beside()), st.ui.rateClose->gameObject());
            break;
    }
    w.Run(0.3f);
    EXPECT_EQ(st.gm->Coin() - coins, c.coins);
    EXPECT_EQ(w.platform.rating.requests(), c.reviews);
    EXPECT_EQ(static_cast<int>(w.platform.device.openedUrls().size()), c.storePages);
    if (c.storePages) {
        EXPECT_EQ(w.platform.device.openedUrls()[0], OutwardLinks::OfBuild().store);
    }
    // The two ways that dismiss the popup without rating.
    const bool closing = c.via == RateVia::CloseHint || c.via == RateVia::Beside;
    // Any rate press sets the flag, even one that earns no coins, while dismissing leaves it as it
    // was: "closedBeside" starts at false and stays false, "pressedWhileGrowing" ends at true.
    EXPECT_EQ(st.gm->oyladi, c.rated || !closing);
    // Only a paid press deactivates the popup's root. After a dismissal the root stays active, and
    // it is the two children checked below that are put away.
    EXPECT_EQ(!st.ui.rateUs->activeSelf(), c.popupGone);
    if (closing) {
        EXPECT_FLOAT_EQ(ScaleOf(st.ui.rateUs->child(1)), 0.0f);
        EXPECT_FALSE(st.ui.rateUs->child(0)->activeSelf()) << "its dim image goes too";
        EXPECT_EQ(TapAt(CentreOf(st.ui.rateUsButton)), nullptr) << "it cannot be opened again";
    }
}

// The waits fall on either side of the opening animation: 0.3 s is past its end, 0.1 s is still
// inside it. The names become part of the test names, so each must be unique and hold only
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, RateUs,
    ::testing::Values(
        RateCase{"firstRate", false, true, 0.3f, RateVia::PopupButton, 100, 1, 0, true},
        RateCase{"laterRateOpensTheStore", true, true, 0.3f, RateVia::PopupButton, 100, 0, 1, true},
        RateCase{"pressedWhileGrowing", false, true, 0.1f, RateVia::PopupButton, 0, 1, 0, false},
        RateCase{"settingsEntryWithThePopupClosed", false, false, 0.0f, RateVia::SettingsEntry, 0,
                 1, 0, false},
        RateCase{"laterSettingsEntryOpensTheStore", true, false, 0.0f, RateVia::SettingsEntry, 0, 0,
                 1, false},
        RateCase{"closedWithTheHint", false, true, 0.3f, RateVia::CloseHint, 0, 0, 0, false},
        RateCase{"closedBeside", false, true, 0.3f, RateVia::Beside, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The early press marks the game as rated and asks for a review, so the second one takes the store
// path. Exactly one opened address shows that the first press opened none.
TEST_F(Menus, RatePressedWhileGrowingLeavesThePopupToFinishOpening) {
    st.ui.rateUsButton->transform().localScale = Vec3(1.0f);
    Tap(st.ui.rateUsButton);
    w.Run(0.1f);
    Tap(st.ui.rateButton);
    w.Run(0.3f);
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.rateUs->child(1)), 1.0f);
    Tap(st.ui.rateButton);  // now fully open: the reward, and the store page since rated
    EXPECT_FALSE(st.ui.rateUs->activeSelf());
    EXPECT_EQ(w.platform.device.openedUrls().size(), 1u);
}

// A cash-desk offer shown as the desk shows it: the desk up, its popup open over the dim panel.
kasa* ShowDeskOffer(MenuStation& t) {
    // Sets the offer's state by hand instead of playing up to it: the desk and its parent active,
    // `durdu` set, the popup at full scale and the shared panel dimmed. The run lets the dimming
    // finish, and the desk is returned so that a test can see whether the offer was declined.
    Station& st = t.st;
    st.cashDesks->gameObject()->SetActive(true);
    GameObject* desk = st.cashDesks->gameObject()->child(0);
    desk->SetActive(true);
    auto* k = desk->GetComponent<kasa>();
    k->durdu = true;
    st.ui.earnMoney->transform().localScale = Vec3(1.0f);
    st.ui.ui->UIActi();
    t.w.Run(0.3f);
    return k;
}

TEST_F(Menus, DimPanelLiesBelowTheCashDeskOfferSoItsWatchControlTakesThePress) {
    ShowDeskOffer(*this);
    int watched = 0;
    // Put ahead of the handlers already in the list, so the count does not rest on what they do.
    st.ui.watchReward->onClick.insert(st.ui.watchReward->onClick.begin(), [&] { ++watched; });
    Tap(st.ui.watchReward);
    EXPECT_EQ(watched, 1);
    // Sibling indices can be compared only under one parent. A popup that is not a direct child of
    // the canvas, such as the inner part of the rate-us popup, is judged by its parent's place
    // instead.
    for (GameObject* popup : {st.ui.settings, st.ui.rateUs->child(1), st.ui.earnMoney})
        EXPECT_LT(st.ui.dimPanel->siblingIndex(), popup->parent() == st.ui.canvas
                                                      ? popup->siblingIndex()
                                                      : popup->parent()->siblingIndex())
            << popup->name << " must lie above the dim panel";
}

// Declining has three visible parts, and each is checked: the desk goes inactive, the offer
// shrinks to 0 and the dim panel goes. The last press must then find no interface object in its
// way.
TEST_F(Menus, PressBesideAnOpenCashDeskOfferDeclinesItAndUndims) {
    kasa* desk = ShowDeskOffer(*this);
    EXPECT_EQ(TapAt(Beside()), st.ui.dimPanel);
    w.Run(0.3f);
    EXPECT_FALSE(desk->gameObject()->activeSelf()) << "the offer is declined";
    EXPECT_FLOAT_EQ(ScaleOf(st.ui.earnMoney), 0.0f);
    EXPECT_FALSE(st.ui.dimPanel->activeInHierarchy()) << "never left dimmed";
    EXPECT_EQ(TapAt(Beside()), nullptr) << "the game takes presses again";
}

// Two popups share one dim panel here. The first press must reach the offer alone and keep the
// panel up for the settings; only the second, with the settings left by themselves, may close them
// and undim.
TEST_F(Menus, WithSettingsAndAnOfferOpenABesidePressDeclinesTheOfferAndKeepsTheSettingsDim) {
    OpenSettings();
    kasa* desk = ShowDeskOffer(*this);
    TapAt(Beside());
    w.Run(0.3f);
    EXPECT_FALSE(desk->gameObject()->activeSelf());
    EXPECT_TRUE(menus.settingsOpen());
    EXPECT_TRUE(st.ui.dimPanel->activeInHierarchy()) << "the settings still sit on it";
    TapAt(Beside());
    w.Run(0.3f);
    EXPECT_FALSE(menus.settingsOpen());
    EXPECT_FALSE(st.ui.dimPanel->activeInHierarchy());
}

// Dims the screen with no popup on it. If a press closed only popups it recognised, the panel
// would stay and go on taking presses.
TEST_F(Menus, DimPanelOpenedByNoKnownPopupStillClosesOnAPress) {
    menus.UIActi();
    w.Run(0.3f);
    TapAt(Beside());
    w.Run(0.3f);
    EXPECT_FALSE(st.ui.dimPanel->activeInHierarchy());
}

// Each of these components holds its own pointer to the switch, so one wired to another toggle, or
// to none, would not follow the setting. Comparing the pointers catches that without playing every
// moment; slots without a pump have nothing to wire.
TEST_F(Menus, EveryHapticMomentReadsTheSettingsSwitch) {
    Toggle* haptics = st.ui.haptics;
    ASSERT_NE(haptics, nullptr);
    EXPECT_EQ(st.attendant.controller->habtictoggle, haptics) << "coin pick-up";
    for (const StationZone& z : st.zones)
        EXPECT_EQ(z.ac->habtictoggle, haptics) << z.root->name;
    for (const StationSlot& s : st.slots) {
        if (!s.pump) continue;
        EXPECT_EQ(s.pump->habtictoggle, haptics) << s.root->name;
        EXPECT_EQ(s.fuelPoint->GetComponent<Fuel>()->habtictoggle, haptics) << s.root->name;
    }
}

// The sound switch, pressed on the open settings panel, silences the effects the game goes on
// asking for and the music with them; pressed again, both come back.
TEST_F(Menus, SoundSwitchMutesTheEffectsAndTheMusicAndUnmutesThem) {
    RecordedAudio& audio = w.platform.audio;
    MusicSource* music = st.music->GetComponent<MusicSource>();
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(st.ui.sound->isOn());
    ASSERT_FALSE(audio.muted());
    OpenSettings();
    Tap(st.ui.sound->gameObject());
    EXPECT_FALSE(st.ui.sound->isOn());
    EXPECT_TRUE(audio.muted());
    EXPECT_TRUE(music->mute);
    EXPECT_TRUE(st.music->activeSelf()) << "the music switch keeps its own state";
    // Heard and silenced cues are counted apart: the muted request must leave this count alone and
    // appear in the silenced one, which proves that the cue was asked for and not merely skipped.
    const long heard = audio.count("coin");
    PlayCue(w.scene, Cue::CoinPickUp);
    EXPECT_EQ(audio.count("coin"), heard) << "not heard while the sound is off";
    EXPECT_EQ(audio.silencedCount("coin"), 1);

    // Closed and opened again: the switch is still off and the sound still muted.
    TapAt(Beside());
    w.Run(0.3f);
    EXPECT_TRUE(audio.muted());
    // Reopening must not reset the switch, as the tap below relies on finding it off to turn the
    // sound back on.
    OpenSettings();
    Tap(st.ui.sound->gameObject());
    EXPECT_FALSE(audio.muted());
    EXPECT_FALSE(music->mute);
    PlayCue(w.scene, Cue::CoinPickUp);
    EXPECT_EQ(audio.count("coin"), heard + 1);
}

// Muted music stays muted whatever the music switch does, and the music switch off keeps the
// music off when the sound comes back.
TEST_F(Menus, MusicPlaysOnlyWithBothTheSoundAndTheMusicSwitchOn) {
    // The two switches work on different things: the music switch on whether the object is active,
    // the sound switch on the source's mute flag. Music is heard only when both allow it, which is
    // what `plays` asks.
    MusicSource* music = st.music->GetComponent<MusicSource>();
    OpenSettings();
    auto plays = [&] { return st.music->activeInHierarchy() && !music->mute; };
    ASSERT_TRUE(plays());
    // Sound goes off, then music off and on again, ending with only the music switch on. The muted
    // source must not be revived by its object being reactivated.
    Tap(st.ui.sound->gameObject());
    Tap(st.ui.music->gameObject());
    Tap(st.ui.music->gameObject());
    EXPECT_FALSE(plays()) << "music on, sound off";
    Tap(st.ui.music->gameObject());
    Tap(st.ui.sound->gameObject());
    EXPECT_FALSE(plays()) << "sound on, music off";
    Tap(st.ui.music->gameObject());
    EXPECT_TRUE(plays());
}

// A sound switch that is off in the scene mutes from the first frame.
TEST(SoundSwitch, OffAtTheStartMutesBeforeTheFirstFrame) {
    // Built without the menu fixture because the switch has to be off before the scene begins.
    StationWorld w{ShippedStation()};
    // Set without notifying, so no listener can do the muting: the start of the scene has to read
    // the switch's state itself.
    w.st->ui.sound->SetIsOnWithoutNotify(false);
    // The scene begins but no frame is run, so muting that waited for the first update would fail
    // the checks below.
    w.scene.Begin();
    EXPECT_TRUE(w.platform.audio.muted());
    EXPECT_TRUE(w.st->music->GetComponent<MusicSource>()->mute);
    PlayCue(w.scene, Cue::Click);
    EXPECT_EQ(w.platform.audio.count("click"), 0);
}

}  // namespace
}  // namespace fc::test
