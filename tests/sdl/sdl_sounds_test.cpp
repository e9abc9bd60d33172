#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
#include "platform/render/MusicSource.h"
#include "platform/scene/Scene.h"
#include "platform/sdl/SdlMusic.h"
#include "platform/sdl/SdlSounds.h"
#include "ui/SoundCues.h"

namespace fc {
namespace {

TEST(SdlSounds, PlaysOnAFreeChannelOnlyWhileTheDeviceIsOpenAndUnmuted) {
    test::UseHeadlessDrivers();
    SdlSounds sounds;
    sounds.Play(CueRecipe(Cue::Click));  // no device yet: silent, and no crash
    SdlMusic music(nullptr);             // opens the device, as the desktop loop does
    ASSERT_TRUE(music.available());
    sounds.Play(CueRecipe(Cue::AngryHorn));
    EXPECT_EQ(Mix_Playing(-1), 1);
    sounds.SetMuted(true);
    sounds.Play(CueRecipe(Cue::AngryHorn));
    EXPECT_EQ(Mix_Playing(-1), 0) << "muting cut the horn still sounding, and no new one starts";
    sounds.SetMuted(false);
    sounds.Play(CueRecipe(Cue::AngryHorn));
    EXPECT_EQ(Mix_Playing(-1), 1);
    Mix_HaltChannel(-1);
}

// The music loop shares the mixer's channels: muting the effects leaves it playing.
TEST(SdlSounds, MutingCutsEffectsButNotTheMusicLoop) {
    test::UseHeadlessDrivers();
    SdlMusic music(nullptr);
    ASSERT_TRUE(music.available());
    Scene scene;
    scene.CreateObject("Music")->AddComponent<MusicSource>();
    scene.Begin();
    music.Update(scene, false);
    ASSERT_TRUE(music.playing());
    SdlSounds sounds;
    sounds.Play(CueRecipe(Cue::Click));
    ASSERT_EQ(Mix_Playing(-1), 2);
    sounds.SetMuted(true);
    EXPECT_EQ(Mix_Playing(-1), 1);
    music.Update(scene, false);
    EXPECT_TRUE(music.playing());
    Mix_HaltChannel(-1);
}

}  // namespace
}  // namespace fc
