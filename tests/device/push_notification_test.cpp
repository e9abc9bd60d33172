/*
 * Drives the come-back reminder against a notification service whose clock the test moves by hand.
 * Going to the background must queue one notification 1800 seconds ahead, and coming back must
 * remove it, whether it is still pending or already shown. DeviceScene carries the common setup,
 * and its Away call leaves the game in the background when the second argument is false. The
 * refusal case wires its components by hand, because the refusal has to be in place before the
 * scene begins.
 */
#include <gtest/gtest.h>

#include "device/DeviceFixture.h"

namespace fc::test {
namespace {

TEST(ComeBackNotification, StartAsksForThePermissionAndRegistersTheChannel) {
    DeviceScene d;
    ASSERT_EQ(d.notes().permissionRequests().size(), 1u);
    EXPECT_EQ(d.notes().permissionRequests()[0], "android.permission.POST_NOTIFICATIONS");
    const NotificationChannel* ch = d.notes().channel("default_channel");
    ASSERT_NE(ch, nullptr);
    EXPECT_EQ(ch->name, "Default Channel");
    EXPECT_EQ(ch->description, "Full Lives");
    EXPECT_EQ(ch->importance, NotificationImportance::Default);

    // Granted already: the next start does not ask again.
    d.push->Start();
    EXPECT_EQ(d.notes().permissionRequests().size(), 1u);
}

// Away shorter than half an hour: nothing ever shows. Longer: it shows at 30 minutes and the
// return removes it from the list. Twice in a row: only the last one remains.
TEST(ComeBackNotification, ScheduledOnBackgroundAndCancelledOnReturn) {
    {
        DeviceScene d;
        d.Away(600);
        EXPECT_TRUE(d.notes().pending().empty());
        EXPECT_TRUE(d.notes().shown().empty());
        // 600 + 7200 s is far past the 1800 s mark, so a reminder that survived the return would
        // have shown by now.
        d.notes().PassTime(7200);
        EXPECT_TRUE(d.notes().shown().empty()) << "cancelled on return, never shown";
    }
    {
        DeviceScene d;
        d.Away(2400, false);
        ASSERT_EQ(d.notes().shown().size(), 1u);
        EXPECT_DOUBLE_EQ(d.notes().shown()[0].fireAt, 1800.0);
        d.scene.SendPause(false);
        EXPECT_TRUE(d.notes().shown().empty()) << "the return clears the shown notification";
    }
    {
        DeviceScene d;
        d.Away(300);
        d.notes().PassTime(100);
        d.Away(0, false);
        ASSERT_EQ(d.notes().pending().size(), 1u);
        // The second departure happens at 300 + 100 = 400 s, so the half hour counts from there
        // and not from the first one. The history still holds the cancelled reminder, hence two
        // entries against one pending.
        EXPECT_DOUBLE_EQ(d.notes().pending()[0].fireAt, 400.0 + 1800.0);
        EXPECT_EQ(d.notes().history().size(), 2u);
    }
}

TEST(ComeBackNotification, SpeaksTheInterfaceLanguage) {
    const struct {
        const char* language;
        const char* title;
        const char* text;
    } cases[] = {
        {"English", "Come back", "Cars are waiting for you to fuel up"},
        {"Turkish", "Geri dön", "Arabalar yakıt için seni bekliyor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        DeviceScene d(c.language);
        d.Away(0, false);
        ASSERT_EQ(d.notes().pending().size(), 1u);
        const ScheduledNotification& n = d.notes().pending()[0];
        EXPECT_EQ(n.notification.title, c.title);
        EXPECT_EQ(n.notification.text, c.text);
        EXPECT_EQ(n.notification.smallIcon, "icon_0");
        EXPECT_EQ(n.notification.largeIcon, "icon_1");
        EXPECT_EQ(n.channelId, "default_channel");
        EXPECT_DOUBLE_EQ(n.notification.fireAfterSeconds, 1800.0);
    }
}

TEST(ComeBackNotification, ARefusedPermissionStillSchedules) {
    DeviceFolder folder;
    HeadlessPlatform platform(folder.path.string());
    // Set before scene.Begin(), since the permission is asked for during the start.
    platform.notifications.grantOnRequest = false;
    Scene scene(platform.services());
    GameObject* obj = scene.CreateObject("Device");
    auto* push = obj->AddComponent<PushNotification>();
    push->androidn = obj->AddComponent<NotificationmanagerA>();
    push->lm = obj->AddComponent<LanguageManager>();
    scene.Begin();
    scene.SendPause(true);
    EXPECT_FALSE(platform.notifications.HasPermission(NotificationmanagerA::kPermission));
    // Scheduling does not depend on the permission: the reminder is queued although HasPermission
    // is false.
    EXPECT_EQ(platform.notifications.pending().size(), 1u);
}

}  // namespace
}  // namespace fc::test
