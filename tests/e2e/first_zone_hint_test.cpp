#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessSession.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/TextLabel.h"
#include "station/Station.h"
#include "ui/FirstZoneHint.h"
#include "ui/LanguageManager.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

FirstZoneHint* HintOf(Scene& scene) {
    FirstZoneHint* found = nullptr;
    for (const auto& root : scene.roots())
        if (auto* h = root->GetComponent<FirstZoneHint>()) found = h;
    return found;
}

// The hint shows in the player's language over the first zone until that zone is bought,
// and does not come back.
TEST(FirstZoneHint, ShowsUntilTheFirstZoneIsBought) {
    struct Case {
        const char* language;
        const char* starts;  // the hint's first word, as the file has it
    };
    for (const Case c : {Case{"English", "Stand"}, Case{"Turkish", "İlk"}}) {
        E2eFolder dir;
        auto options = HeadlessOptions(dir, 1, false);
        options.language = c.language;
        HeadlessSession s(options);
        std::string error;
        ASSERT_TRUE(s.Start(&error)) << error;
        s.Run(1.0);
        FirstZoneHint* hint = HintOf(s.scene());
        ASSERT_NE(hint, nullptr);
        EXPECT_FALSE(hint->showing());  // the loading screen covers the game
        s.Run(5.0);
        EXPECT_TRUE(hint->showing());
        EXPECT_TRUE(hint->panel->activeInHierarchy());
        EXPECT_TRUE(hint->arrow->activeInHierarchy());
        ASSERT_NE(s.station().language->hint, nullptr);
        EXPECT_EQ(s.station().language->hint->text.rfind(c.starts, 0), 0u)
            << s.station().language->hint->text;
        // Over the zone, not beside it.
        const Vec3 d = hint->arrow->transform().position() - hint->zone->transform().position();
        EXPECT_NEAR(d.x, 0.0f, 1e-4f);
        EXPECT_NEAR(d.z, 0.0f, 1e-4f);
        EXPECT_GT(d.y, FirstZoneHint::kArrowHeight - 1e-3f);

        // A popup's dim panel puts it aside for as long as it is up.
        s.station().ui.dimPanel->SetActive(true);
        s.Run(0.1);
        EXPECT_FALSE(hint->panel->activeInHierarchy());
        s.station().ui.dimPanel->SetActive(false);
        s.Run(0.1);
        EXPECT_TRUE(hint->panel->activeInHierarchy());

        s.station().gm->level = 1;
        s.Run(0.5);
        EXPECT_FALSE(hint->showing());
        EXPECT_FALSE(hint->panel->activeInHierarchy());
        s.station().gm->level = 0;  // a level read back as 0 later does not bring it back
        s.Run(0.5);
        EXPECT_FALSE(hint->showing());
    }
}

}  // namespace
}  // namespace fc
