#pragma once
// A scene on the headless services with the come-back notification, the phone's notification
// manager, the languages and the analytics start-up, on a fresh storage folder.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "device/AnalyticsBootstrap.h"
#include "device/NotificationmanagerA.h"
#include "device/PushNotification.h"
#include "platform/headless/HeadlessPlatform.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ui/LanguageManager.h"

namespace fc::test {

/// A folder of its own for the running test, removed afterwards.
struct DeviceFolder {
    std::filesystem::path path;
    DeviceFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() /
               (std::string("forecourt-device-") + info->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(path);
    }
    ~DeviceFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    DeviceFolder(const DeviceFolder&) = delete;
    DeviceFolder& operator=(const DeviceFolder&) = delete;
};

struct DeviceScene {
    /// The device speaks `language`; the analytics check will answer `analytics`.
    explicit DeviceScene(const std::string& language = "English",
                         DependencyStatus analytics = DependencyStatus::Available) {
        platform.device.language = language;
        platform.analytics.status = analytics;
        GameObject* obj = scene.CreateObject("Device");
        lm = obj->AddComponent<LanguageManager>();
        manager = obj->AddComponent<NotificationmanagerA>();
        push = obj->AddComponent<PushNotification>();
        push->androidn = manager;
        push->lm = lm;
        bootstrap = obj->AddComponent<AnalyticsBootstrap>();
        scene.Begin();
    }

    DeviceFolder folder;
    HeadlessPlatform platform{folder.path.string()};
    Scene scene{platform.services()};
    LanguageManager* lm = nullptr;
    NotificationmanagerA* manager = nullptr;
    PushNotification* push = nullptr;
    AnalyticsBootstrap* bootstrap = nullptr;

    ScriptedNotifications& notes() { return platform.notifications; }
    void Frame() { scene.Tick(1.0f / 60.0f); }
    /// Going to the background and back, with `seconds` of device time in between.
    void Away(double seconds, bool comeBack = true) {
        scene.SendPause(true);
        notes().PassTime(seconds);
        if (comeBack) scene.SendPause(false);
    }
};

}  // namespace fc::test
