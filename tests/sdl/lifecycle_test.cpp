/*
 * Checks how the desktop loop turns window and quit events into the scene's pause hook, and when
 * it stops ticking. Events are pushed onto SDL's queue and take effect in the next Frame call,
 * which returns false once the loop is closing. A recording component notes each hook call in
 * order, so a missing, repeated or swapped call fails the comparison. The frame counter of the
 * scene shows whether it ticked meanwhile.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "SdlTestSupport.h"
#include "platform/scene/Scene.h"
#include "support/FrameRunner.h"

namespace fc {
namespace {

class RecordPause : public Behaviour {
public:
    void OnPause(bool paused) override { calls.push_back(paused); }
    std::vector<bool> calls;
};

class DesktopLifecycle : public ::testing::Test {
protected:
    void SetUp() override {
        loop = test::MakeLoop();
        rec = scene.CreateObject("saver")->AddComponent<RecordPause>();
        scene.Begin();
    }
    // Only queues the event; nothing reaches the scene until the test runs a frame.
    void Window(Uint8 event) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = loop->window().id();
        e.window.event = event;
        ASSERT_EQ(SDL_PushEvent(&e), 1);
    }
    std::unique_ptr<DesktopLoop> loop;
    Scene scene;
    RecordPause* rec = nullptr;
};

TEST_F(DesktopLifecycle, MinimiseRestoreAndClose) {
    ASSERT_TRUE(loop->Frame(scene, test::kFrame));
    Window(SDL_WINDOWEVENT_MINIMIZED);
    ASSERT_TRUE(loop->Frame(scene, test::kFrame));
    EXPECT_EQ(rec->calls, std::vector<bool>{true});
    // Taken after the frame that handled the minimise, so the next frame must add nothing to it.
    const uint64_t frames = scene.frameCount();
    ASSERT_TRUE(loop->Frame(scene, test::kFrame));
    EXPECT_EQ(scene.frameCount(), frames) << "the scene ticked in the background";

    Window(SDL_WINDOWEVENT_RESTORED);
    Window(SDL_WINDOWEVENT_RESTORED);  // un-maximising also restores: no second hook
    ASSERT_TRUE(loop->Frame(scene, test::kFrame));
    EXPECT_EQ(rec->calls, (std::vector<bool>{true, false}));
    EXPECT_EQ(scene.frameCount(), frames + 1);

    Window(SDL_WINDOWEVENT_CLOSE);
    EXPECT_FALSE(loop->Frame(scene, test::kFrame));
    EXPECT_TRUE(loop->closing());
    EXPECT_EQ(rec->calls, (std::vector<bool>{true, false, true}));
}

// The minimise has already called the hook with true, so closing must not call it again; in the
// test above the restore came between, and there closing does call it.
TEST_F(DesktopLifecycle, ClosingWhileMinimisedPausesOnce) {
    Window(SDL_WINDOWEVENT_MINIMIZED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    EXPECT_FALSE(loop->Frame(scene, test::kFrame));
    EXPECT_EQ(rec->calls, std::vector<bool>{true});
}

TEST_F(DesktopLifecycle, RunEndsOnCloseAfterThePauseHook) {
    // The quit is queued from inside the run and found by the loop itself. The limit of 100 only
    // keeps a missed quit from running forever; a result of 3 shows that the event ended the run.
    loop->afterFrame = [&](uint64_t frame) {
        if (frame == 2) {
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
        return frame < 100;
    };
    EXPECT_EQ(loop->Run(scene), 3u);
    EXPECT_EQ(rec->calls, std::vector<bool>{true});
    EXPECT_EQ(scene.frameCount(), 3u);
}

TEST_F(DesktopLifecycle, EventsOfAnotherWindowAreIgnored) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    // Any id other than the loop's own will do; the event is otherwise the same as a real
    // minimise.
    e.window.windowID = loop->window().id() + 100;
    e.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_PushEvent(&e);
    ASSERT_TRUE(loop->Frame(scene, test::kFrame));
    EXPECT_TRUE(rec->calls.empty());
    EXPECT_FALSE(loop->paused());
}

}  // namespace
}  // namespace fc
