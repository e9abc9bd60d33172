#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "SdlTestSupport.h"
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
    EXPECT_EQ(Mix_Playing(-1), 1);
    Mix_HaltChannel(-1);
}

}  // namespace
}  // namespace fc
