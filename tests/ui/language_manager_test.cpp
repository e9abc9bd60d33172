/*
 * Runs the localisation behaviour in a scene of labels and checks the texts, fonts and log lines
 * it leaves. LanguageScene builds the labels, fonts and services; Begin then picks a language from
 * the override or the device name, and SetLanguage switches it later by code. Expected values come
 * from the same language files through Tables, shaped with the same shaper when the language is
 * Arabic. Settings on the manager or the labels have to be made before Begin to affect the first
 * language. The last tests call the Arabic text fixer directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/FribidiShaper.h"
#include "platform/services/Log.h"
#include "ui/FixArabic3DText.h"
#include "ui/LanguageManager.h"

namespace fc {
namespace {

// Reports a fixed language name in place of the real device setting, so a test picks the language
// through the constructor. The other calls do nothing or return a constant.
class FakeDevice : public Device {
public:
    explicit FakeDevice(std::string name) : language(std::move(name)) {}
    std::string SystemLanguage() const override { return language; }
    bool IsNetworkReachable() const override { return true; }
    void OpenURL(const std::string&) override {}
    void HapticLight() override {}
    void HapticMedium() override {}
    void SetTargetFrameRate(int) override {}
    std::string language;
};

// Read from disk on the first call and shared by the tests after that. The pointers that ByCode
// hands out therefore stay valid for the whole run.
const LanguageTableSet& Tables() {
    static const LanguageTableSet set = LoadLanguageTables(DefaultLanguageDir());
    return set;
}

// A scene with the 27 screen labels, the 13 zone titles and the localisation behaviour.
struct LanguageScene {
    // Leaves the scene built but not begun, so a test can still change the manager or a label.
    // Smaller label counts produce the short lists that the manager has to report.
    explicit LanguageScene(const std::string& deviceLanguage, bool withDevice = true,
                           size_t screenLabels = kScreenTextCount,
                           size_t worldLabels = kZoneTitleCount)
        : device(deviceLanguage) {
        Services services;
        services.log = &log;
        services.device = withDevice ? &device : nullptr;
        services.shaper = &shaper;
        scene = std::make_unique<Scene>(services);
        GameObject* canvas = scene->CreateObject("canvas");
        for (size_t i = 0; i < screenLabels; ++i) {
            auto* label =
                scene->CreateObject("label" + std::to_string(i), canvas)->AddComponent<Label>();
            // Each label starts with its own text and a font that no language uses. An untouched
            // label can then be told from a rewritten one, and a text that moved shows which label
            // it came from.
            label->text = "scene " + std::to_string(i);
            label->font = &sceneFont;
            screen.push_back(label);
        }
        for (size_t i = 0; i < worldLabels; ++i) {
            auto* label =
                scene->CreateObject("zone" + std::to_string(i))->AddComponent<WorldLabel>();
            label->text = "zone " + std::to_string(i);
            label->font = &sceneFont;
            world.push_back(label);
        }
        manager = scene->CreateObject("language")->AddComponent<LanguageManager>();
        manager->texts = screen;
        manager->text = world;
        manager->latin = &latin;
        manager->arabic = &arabic;
        manager->kiril = &kiril;
    }

    // Arabic and Russian have their own fonts; the other shipped languages share the latin one.
    const Font* FontOf(const std::string& code) const {
        return code == "ar" ? &arabic : code == "ru" ? &kiril : &latin;
    }
    // What a label shows for `value` of language `code`.
    std::string Shown(const std::string& code, const std::string& value) const {
        // The two flags match the fixer's defaults: keep the vowel marks and turn digits into
        // Hindu ones. A label whose fixer has other flags needs its own expected value.
        return code == "ar" ? shaper.Shape(value, true, true) : value;
    }

    // The services given to the scene point at these members. The scene is declared after them, so
    // it is destroyed first and its components cannot outlive the log, device, shaper or fonts
    // they use.
    Log log{"test", false, true};
    FakeDevice device;
    FribidiShaper shaper;
    Font sceneFont{"scene", "scene.ttf"};
    Font latin{"latin", "latin.ttf"};
    Font arabic{"arabic", "arabic.ttf"};
    Font kiril{"kiril", "kiril.ttf"};
    std::unique_ptr<Scene> scene;
    std::vector<Label*> screen;
    std::vector<WorldLabel*> world;
    LanguageManager* manager = nullptr;
};

// Every label carries language `code`, with texts 21 showing the badge.
void ExpectLanguage(const LanguageScene& s, const std::string& code) {
    const LanguageTable* table = Tables().ByCode(code);
    ASSERT_NE(table, nullptr) << code;
    for (size_t i = 0; i < kScreenTextCount; ++i) {
        // Label 21 ends up with the badge word of entry 7. Its own entry is not lost: it moves to
        // toplatext, which is checked below.
        const std::string& value = table->texts[i == 21 ? 7 : i];
        EXPECT_EQ(s.screen[i]->text, s.Shown(code, value)) << code << " texts " << i;
        EXPECT_EQ(s.screen[i]->font, s.FontOf(code)) << code << " texts " << i;
    }
    for (size_t i = 0; i < kZoneTitleCount; ++i) {
        EXPECT_EQ(s.world[i]->text, s.Shown(code, table->text[i])) << code << " text " << i;
        EXPECT_EQ(s.world[i]->font, s.FontOf(code)) << code << " text " << i;
    }
    // toplatext is taken from the label after shaping, so in Arabic it is the shaped form. The two
    // notification strings stay exactly as the table has them.
    EXPECT_EQ(s.manager->toplatext, s.Shown(code, table->texts[21])) << code;
    EXPECT_EQ(s.manager->geridon, table->geridon) << code;
    EXPECT_EQ(s.manager->senibekliyor, table->senibekliyor) << code;
}

TEST(LanguageManager, DeviceLanguageNameMapsExactlyElseEnglish) {
    ASSERT_TRUE(Tables().errors.empty());
    // The match is on the full English name, with case and spaces counting. "turkish", "Turkish "
    // with a trailing space and the code "tr" therefore all end in English.
    const std::pair<const char*, const char*> cases[] = {
        {"English", "en"},    {"Turkish", "tr"}, {"German", "de"},
        {"French", "fr"},     {"Spanish", "es"}, {"Italian", "it"},
        {"Portuguese", "pt"}, {"Russian", "ru"}, {"Arabic", "ar"},
        {"Japanese", "en"},   {"turkish", "en"}, {"TURKISH", "en"},
        {"Turkish ", "en"},   {"tr", "en"},      {"", "en"}};
    for (const auto& [name, code] : cases) {
        SCOPED_TRACE(name);
        LanguageScene s(name);
        s.scene->Begin();
        EXPECT_TRUE(s.log.Contains(LogLevel::Info, std::string("Cihaz Dili: ") + name));
        ExpectLanguage(s, code);
    }
}

TEST(LanguageManager, TurkishDeviceGivesTurkishTextsInLatin) {
    LanguageScene s("Turkish");
    s.scene->Begin();
    // Literal texts here, since ExpectLanguage compares with the loaded table and would pass even
    // if the table itself held wrong words.
    EXPECT_EQ(s.screen[0]->text, "Yükleniyor...");
    EXPECT_EQ(s.world[7]->text, "ELEKTRİKLİ ŞARJ");
    EXPECT_EQ(s.screen[0]->font, &s.latin);
    EXPECT_EQ(s.manager->toplatext, "TOPLA");
    EXPECT_EQ(s.screen[21]->text, "BEDAVA!");
    EXPECT_EQ(s.manager->geridon, "Geri dön");
}

TEST(LanguageManager, OverrideWinsOverTheDevice) {
    LanguageScene s("Turkish");
    // Set before Begin, as the language is chosen there. The log line then names the override and
    // not the device's Turkish.
    s.manager->languageOverride = "German";
    s.scene->Begin();
    EXPECT_TRUE(s.log.Contains(LogLevel::Info, "Cihaz Dili: German"));
    ExpectLanguage(s, "de");
}

// The device would say Turkish, so getting English shows that the name was never asked for.
TEST(LanguageManager, WithoutDeviceServiceFallsBackToEnglish) {
    LanguageScene s("Turkish", /*withDevice=*/false);
    s.scene->Begin();
    EXPECT_TRUE(s.log.Contains(LogLevel::Warning, "no device service"));
    ExpectLanguage(s, "en");
    EXPECT_EQ(s.manager->toplatext, "COLLECT");
    EXPECT_EQ(s.screen[21]->text, "FREE!");
}

TEST(LanguageManager, EveryCodeAfterAnotherLanguageRewritesEveryLabel) {
    for (const LanguageTable& table : Tables().languages) {
        SCOPED_TRACE(table.code);
        // The first language differs from the one under test in both text and font, so a label
        // that SetLanguage skipped would keep its old values and fail. Arabic itself starts from
        // Russian for that reason.
        LanguageScene s(table.code == "ar" ? "Russian" : "Arabic");
        s.scene->Begin();
        s.manager->SetLanguage(table.code);
        // Starting in Arabic leaves fixers on the labels; a later language is not shaped by them.
        ExpectLanguage(s, table.code);
    }
}

TEST(LanguageManager, UnknownCodeOnlyMovesTheBadgeText) {
    LanguageScene s("English");
    s.scene->Begin();
    // Text and font of every label, in the same order before and after, so one comparison covers
    // them all.
    std::vector<std::pair<std::string, const Font*>> before;
    for (const Label* l : s.screen)
        before.emplace_back(l->text, l->font);
    for (const WorldLabel* l : s.world)
        before.emplace_back(l->text, l->font);

    s.manager->SetLanguage("xx");

    std::vector<std::pair<std::string, const Font*>> after;
    for (const Label* l : s.screen)
        after.emplace_back(l->text, l->font);
    for (const WorldLabel* l : s.world)
        after.emplace_back(l->text, l->font);
    EXPECT_EQ(after, before);
    // The badge move runs even when no table matches. Label 21 already shows "FREE!" from the
    // first language, so that word is copied to toplatext in place of "COLLECT", and label 7's
    // "FREE!" is written over an equal text.
    EXPECT_EQ(s.manager->toplatext, "FREE!");
    EXPECT_EQ(s.manager->geridon, "Come back");
}

TEST(LanguageManager, ArabicGivesEveryLabelAFixerWithDefaults) {
    LanguageScene s("Arabic");
    s.scene->Begin();
    ExpectLanguage(s, "ar");
    for (const Label* l : s.screen) {
        // The fixer sits on the label's own object and was added by the manager, since the scene
        // is built without one.
        const auto* fixer = l->gameObject()->GetComponent<FixArabic3DText>();
        ASSERT_NE(fixer, nullptr) << l->gameObject()->name;
        EXPECT_TRUE(fixer->showTashkeel);
        EXPECT_TRUE(fixer->useHinduNumbers);
    }
    for (const WorldLabel* l : s.world)
        EXPECT_NE(l->gameObject()->GetComponent<FixArabic3DText>(), nullptr);
}

TEST(LanguageManager, NonArabicLanguagesAddNoFixer) {
    LanguageScene s("Russian");
    s.scene->Begin();
    for (const Label* l : s.screen)
        EXPECT_EQ(l->gameObject()->GetComponent<FixArabic3DText>(), nullptr);
}

TEST(LanguageManager, InactiveLabelsAreShapedAndLeftInactive) {
    LanguageScene s("Arabic");
    // One label of each kind is switched off before the language is applied. Their neighbours 8
    // and 5 stay on, which shows that activity is neither granted nor taken away.
    s.screen[9]->gameObject()->SetActive(false);
    s.world[4]->gameObject()->SetActive(false);
    s.scene->Begin();
    ExpectLanguage(s, "ar");
    EXPECT_FALSE(s.screen[9]->gameObject()->activeSelf());
    EXPECT_FALSE(s.world[4]->gameObject()->activeSelf());
    EXPECT_TRUE(s.screen[8]->gameObject()->activeSelf());
    EXPECT_TRUE(s.world[5]->gameObject()->activeSelf());
    EXPECT_NE(s.screen[9]->gameObject()->GetComponent<FixArabic3DText>(), nullptr);
}

TEST(LanguageManager, FixerPlacedInTheSceneKeepsItsFlags) {
    LanguageScene s("Arabic");
    // Label 24 carries the rating offer, whose text has the number 100, so the digit flag has a
    // visible effect.
    GameObject* offer = s.screen[24]->gameObject();
    auto* placed = offer->AddComponent<FixArabic3DText>();
    placed->showTashkeel = false;
    placed->useHinduNumbers = false;
    s.scene->Begin();

    // GetComponent would return one fixer even if the manager had added a second, so the
    // components are counted.
    int fixers = 0;
    for (const auto& c : offer->components())
        if (dynamic_cast<FixArabic3DText*>(c.get())) ++fixers;
    EXPECT_EQ(fixers, 1);
    EXPECT_FALSE(placed->showTashkeel);
    EXPECT_FALSE(placed->useHinduNumbers);
    const std::string& offerText = Tables().ByCode("ar")->texts[24];
    EXPECT_EQ(s.screen[24]->text, s.shaper.Shape(offerText, false, false));
    EXPECT_NE(s.screen[24]->text.find("100"), std::string::npos);
    EXPECT_EQ(s.screen[24]->text.find("\xD9\x91"), std::string::npos) << "shadda dropped";
}

TEST(LanguageManager, ShortLabelListsAreReportedAndFilledAsFarAsTheyGo) {
    // Ten screen labels reach index 9 and five world labels reach index 4. Label 21 does not
    // exist, so there is nothing to copy to toplatext and it stays empty, while the notification
    // strings need no label and are still filled.
    LanguageScene s("German", true, 10, 5);
    s.scene->Begin();
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "10 screen labels and 5 world labels"));
    const LanguageTable* de = Tables().ByCode("de");
    EXPECT_EQ(s.screen[9]->text, de->texts[9]);
    EXPECT_EQ(s.world[4]->text, de->text[4]);
    EXPECT_EQ(s.manager->toplatext, "");
    EXPECT_EQ(s.manager->geridon, "Komm zurück");
}

TEST(LanguageManager, MissingTablesLeaveTheSceneTexts) {
    LanguageScene s("German");
    s.manager->languageDir = "/nonexistent/languages";
    s.scene->Begin();
    EXPECT_TRUE(s.log.Contains(LogLevel::Error, "/nonexistent/languages"));
    EXPECT_EQ(s.screen[0]->text, "scene 0");
    EXPECT_EQ(s.screen[0]->font, &s.sceneFont);
    // Without tables the badge move still happens, on the scene's own texts: label 21's text goes
    // to toplatext and label 7's text takes its place.
    EXPECT_EQ(s.manager->toplatext, "scene 21");
    EXPECT_EQ(s.screen[21]->text, "scene 7");
}

TEST(LanguageManager, UnsetFontLeavesTheLabelsFontAndArabicIsStillShaped) {
    LanguageScene s("Arabic");
    // Font and shaping are independent: a null font leaves the label's font as it was, and the
    // text is still replaced and shaped.
    s.manager->arabic = nullptr;
    s.scene->Begin();
    EXPECT_TRUE(s.log.Contains(LogLevel::Warning, "no arabic font"));
    EXPECT_EQ(s.screen[0]->font, &s.sceneFont);
    EXPECT_EQ(s.screen[0]->text, s.Shown("ar", Tables().ByCode("ar")->texts[0]));
}

TEST(FixArabic3DText, WithoutShaperLeavesTheText) {
    Log log("test", false, true);
    Services services;
    services.log = &log;
    Scene scene(services);
    GameObject* obj = scene.CreateObject("label");
    auto* label = obj->AddComponent<Label>();
    label->text = "اجمع";
    auto* fixer = obj->AddComponent<FixArabic3DText>();
    scene.Begin();
    // With no shaper the call must leave the text as it is and log a warning.
    fixer->FixUiLabel();
    EXPECT_EQ(label->text, "اجمع");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no text shaper"));
}

TEST(FixArabic3DText, EachOperationShapesOnlyItsOwnKindOfLabel) {
    FribidiShaper shaper;
    Services services;
    services.shaper = &shaper;
    Scene scene(services);
    GameObject* obj = scene.CreateObject("label");
    auto* screen = obj->AddComponent<Label>();
    screen->text = "اجمع 5";
    auto* fixer = obj->AddComponent<FixArabic3DText>();
    // Digits are kept as they are, so the plain '5' can be searched for in the shaped text.
    fixer->useHinduNumbers = false;
    scene.Begin();
    // The object has a screen label but no world label, so this call finds nothing to shape and
    // must not touch the other kind.
    fixer->FixWorldLabel();
    EXPECT_EQ(screen->text, "اجمع 5");
    fixer->FixUiLabel();
    EXPECT_EQ(screen->text, shaper.Shape("اجمع 5", true, false));
    EXPECT_NE(screen->text.find('5'), std::string::npos);
}

}  // namespace
}  // namespace fc
