/*
 * Checks the shipped language files and the code that reads them. The first group loads the
 * default directory once through Shipped and compares the tables with expected words, fonts and
 * repeated entries. The second group feeds the parser JSON built by TableWith, with one key
 * changed or left out, and expects an error that points to the fault. The last test writes such
 * tables to a temporary directory to see how the loader orders files, skips bad ones and collects
 * errors.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ui/LanguageTables.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

// Loaded on the first call and kept for the rest of the run, so table pointers taken from it stay
// valid across tests.
const LanguageTableSet& Shipped() {
    static const LanguageTableSet set = LoadLanguageTables(DefaultLanguageDir());
    return set;
}

TEST(ShippedLanguageTables, NineLanguagesLoadWithoutErrors) {
    const LanguageTableSet& set = Shipped();
    // Each load error is reported as its own failure, so a broken file shows its message and not
    // just a count that is off by one.
    for (const auto& e : set.errors)
        ADD_FAILURE() << e;
    struct Row {
        const char* language;
        const char* code;
        const char* font;
    };
    const Row rows[] = {
        {"English", "en", "latin"},    {"Turkish", "tr", "latin"}, {"German", "de", "latin"},
        {"French", "fr", "latin"},     {"Spanish", "es", "latin"}, {"Italian", "it", "latin"},
        {"Portuguese", "pt", "latin"}, {"Russian", "ru", "kiril"}, {"Arabic", "ar", "arabic"}};
    // The size check together with the lookup of every row means that the set holds exactly these
    // languages, with no extra one.
    EXPECT_EQ(set.languages.size(), std::size(rows));
    for (const Row& r : rows) {
        const LanguageTable* t = set.ByLanguage(r.language);
        ASSERT_NE(t, nullptr) << r.language;
        EXPECT_EQ(t->code, r.code);
        EXPECT_EQ(t->font, r.font) << r.code;
        // Compares addresses, not contents: both lookups must lead to the same table in the set.
        EXPECT_EQ(set.ByCode(r.code), t);
    }
}

TEST(ShippedLanguageTables, EveryKeyOfEveryLanguageIsFilled) {
    for (const LanguageTable& t : Shipped().languages) {
        // The sizes are asserted first, since the other tests read fixed indexes such as texts[26]
        // and would run past the end of a shorter list.
        ASSERT_EQ(t.texts.size(), kScreenTextCount) << t.code;
        ASSERT_EQ(t.text.size(), kZoneTitleCount) << t.code;
        for (size_t i = 0; i < t.texts.size(); ++i)
            EXPECT_FALSE(t.texts[i].empty()) << t.code << " texts " << i;
        for (size_t i = 0; i < t.text.size(); ++i)
            EXPECT_FALSE(t.text[i].empty()) << t.code << " text " << i;
        EXPECT_FALSE(t.geridon.empty()) << t.code << " geridon";
        EXPECT_FALSE(t.senibekliyor.empty()) << t.code << " senibekliyor";
        EXPECT_FALSE(t.hint.empty()) << t.code << " hint";
    }
}

// One entry from each area of a table, spelled out per language. A file saved under the wrong
// code, a list shifted by one entry or a broken encoding shows up here, while the check for filled
// keys would let it pass.
TEST(ShippedLanguageTables, TellingRowsOfEveryLanguage) {
    struct Row {
        const char* code;
        const char* loading;
        const char* fund;
        const char* collect;
        const char* zone;
        const char* geridon;
        const char* senibekliyor;
    };
    const Row rows[] = {
        {"en", "Loading...", "PENALTY FUND", "COLLECT", "FUEL STATION", "Come back",
         "Cars are waiting for you to fuel up"},
        {"tr", "Yükleniyor...", "CEZA FONU", "TOPLA", "BENZİNLİK", "Geri dön",
         "Arabalar yakıt için seni bekliyor"},
        {"de", "Wird geladen...", "STRAFFONDS", "EINSAMMELN", "TANKSTELLE", "Komm zurück",
         "Autos warten auf dich für Kraftstoff"},
        {"fr", "Chargement...", "FONDS DE PÉNALITÉ", "COLLECTER", "STATION-SERVICE", "Retour",
         "Les voitures vous attendent pour faire le plein"},
        {"es", "Cargando...", "FONDO DE MULTAS", "RECOGER", "GASOLINERA", "Volver",
         "Los autos te esperan para repostar"},
        {"it", "Caricamento...", "FONDO SANZIONI", "RACCOGLI", "STAZIONE DI SERVIZIO",
         "Torna indietro", "Le auto ti aspettano per il rifornimento"},
        {"pt", "Carregando...", "FUNDO DE MULTA", "COLETAR", "POSTO DE GASOLINA", "Voltar",
         "Os carros estão esperando por você para abastecer"},
        {"ru", "Загрузка...", "ФОНД ШТРАФОВ", "СОБРАТЬ", "АЗС", "Назад",
         "Машины ждут тебя для заправки"},
        {"ar", "جار التحميل...", "صندوق الغرامات", "اجمع", "محطة الوقود", "عودة",
         "السيارات تنتظرك للتزود بالوقود"},
    };
    for (const Row& r : rows) {
        const LanguageTable* t = Shipped().ByCode(r.code);
        ASSERT_NE(t, nullptr) << r.code;
        EXPECT_EQ(t->texts[0], r.loading) << r.code;
        EXPECT_EQ(t->texts[19], r.fund) << r.code;
        EXPECT_EQ(t->texts[21], r.collect) << r.code;
        EXPECT_EQ(t->text[0], r.zone) << r.code;
        EXPECT_EQ(t->geridon, r.geridon) << r.code;
        EXPECT_EQ(t->senibekliyor, r.senibekliyor) << r.code;
    }
}

// Same roles everywhere: one badge word, the zone pattern of English, the numbers of the texts.
TEST(ShippedLanguageTables, EveryLanguageFollowsTheRolesOfTheEnglishTable) {
    const LanguageTable* en = Shipped().ByCode("en");
    ASSERT_NE(en, nullptr);
    // English takes part too and is compared with itself in the zone check, so its own badge,
    // close and number rules are tested as well.
    for (const LanguageTable& t : Shipped().languages) {
        // Entries 7, 10 and 13 are the same badge word. Entry 21 has to differ from it, or the
        // collect text could not be told from the badge that takes its place on the label.
        EXPECT_EQ(t.texts[10], t.texts[7]) << t.code;
        EXPECT_EQ(t.texts[13], t.texts[7]) << t.code;
        EXPECT_NE(t.texts[21], t.texts[7]) << t.code;
        EXPECT_EQ(t.texts[17], t.texts[16]) << t.code;
        EXPECT_EQ(t.texts[18], t.texts[16]) << t.code;
        EXPECT_EQ(t.texts[26], t.texts[22]) << t.code;
        EXPECT_NE(t.texts[20].find("200"), std::string::npos) << t.code << " fund cap";
        EXPECT_NE(t.texts[24].find("100"), std::string::npos) << t.code << " rating reward";
        // The line break is a carriage return and a line feed inside the string; a bare line feed
        // would not match.
        EXPECT_NE(t.texts[24].find("\r\n"), std::string::npos) << t.code << " two lines";
        // Titles that are equal in English must be equal in each language, and different ones must
        // stay different. Zones 0 and 1 are both "FUEL STATION", so they share a word everywhere,
        // while zone 2, "CAR WASH", must have another.
        for (size_t i = 0; i < kZoneTitleCount; ++i)
            for (size_t j = i + 1; j < kZoneTitleCount; ++j)
                EXPECT_EQ(t.text[i] == t.text[j], en->text[i] == en->text[j])
                    << t.code << " zone titles " << i << " and " << j;
    }
}

TEST(ShippedLanguageTables, CloseHintsThatDifferBetweenPanels) {
    struct Row {
        const char* code;
        const char* popups;
        const char* fundAndRating;
    };
    // In these languages the hint of entry 16 and that of entry 22 are worded or spelled
    // differently. The pair is pinned so that making them alike by mistake is noticed.
    const Row rows[] = {{"de", "ZUM SCHLIEßEN TIPPEN", "ZUM SCHLIESSEN TIPPEN"},
                        {"fr", "CLIQUEZ POUR FERMER", "TOUCHE POUR FERMER"},
                        {"ru", "НАЖМИТЕ, ЧТОБЫ ЗАКРЫТЬ ЕГО", "НАЖМИТЕ, ЧТОБЫ ЗАКРЫТЬ"}};
    for (const Row& r : rows) {
        const LanguageTable* t = Shipped().ByCode(r.code);
        ASSERT_NE(t, nullptr) << r.code;
        EXPECT_EQ(t->texts[16], r.popups) << r.code;
        EXPECT_EQ(t->texts[22], r.fundAndRating) << r.code;
    }
}

// Two full tables, entry by entry, so a change to any word in these files needs the same change
// here. The comparison is exact: letter case, punctuation and spaces count.
TEST(ShippedLanguageTables, EnglishAndTurkishAsDesigned) {
    const std::vector<std::string> en = {
        "Loading...",
        "SOUND",
        "MUSIC",
        "HABTIC",
        "RATE US",
        "PRIVACY POLICY",
        "TERMS & CONDITIONS",
        "FREE!",
        "MONEY!",
        "Extra Money for You!",
        "FREE!",
        "VIP TIME!",
        "Big Earnings with Luxury Cars!!",
        "FREE!",
        "FAST CHARGE!",
        "Shorten the charging time of electric vehicles!",
        "TAP TO CLOSE",
        "TAP TO CLOSE",
        "TAP TO CLOSE",
        "PENALTY FUND",
        "Half of the money collected from dissatisfied customers is stored in the penalty fund "
        "(Maximum 200). You can collect the money from the fund at certain intervals.",
        "COLLECT",
        "TAP TO CLOSE",
        "RATE US!",
        "Rate us and comment on the game!\r\nEarn 100 Coins",
        "RATE",
        "TAP TO CLOSE"};
    const std::vector<std::string> enZones = {
        "FUEL STATION", "FUEL STATION",   "CAR WASH",       "FUEL STATION", "WORKER",
        "WHEEL",        "FUEL STATION",   "CHARGE STATION", "FUEL STATION", "WORKER",
        "FUEL STATION", "CHARGE STATION", "WORKER"};
    // The same hint appears in entries 16, 17, 18, 22 and 26 of the Turkish table.
    const std::string close = "KAPATMAK İÇİN DOKUN";
    // The space before the line break in the rating text belongs to the expected value; trimming
    // it would make the comparison fail.
    const std::vector<std::string> tr = {
        "Yükleniyor...",
        "SES",
        "MÜZİK",
        "TİTREŞİM",
        "BİZİ PUANLA",
        "GİZLİLİK POLİTİKASI",
        "HÜKÜM VE KOŞULLAR",
        "BEDAVA!",
        "PARA!",
        "Senin için ekstra para!",
        "BEDAVA!",
        "VIP ZAMANI!",
        "Lüks araçlarla daha çok kazan!",
        "BEDAVA!",
        "HIZLI ŞARJ",
        "Elektrikli araçların şarj süresini kısaltın!",
        close,
        close,
        close,
        "CEZA FONU",
        "Memnuniyetsiz müşterilerden toplanılan paranın yarısı ceza fonunda biriktirilir (En "
        "fazla 200). Belli zaman aralıklarında fondaki parayı toplayabilirsin.",
        "TOPLA",
        close,
        "BİZİ OYLAYIN!",
        "Bizi oylayıp yorum yap! \r\n100 Coin kazan",
        "OYLA",
        close};
    const std::vector<std::string> trZones = {
        "BENZİNLİK", "BENZİNLİK",       "OTO YIKAMA",      "BENZİNLİK", "ÇALIŞAN",
        "LASTİK",    "BENZİNLİK",       "ELEKTRİKLİ ŞARJ", "BENZİNLİK", "ÇALIŞAN",
        "BENZİNLİK", "ELEKTRİKLİ ŞARJ", "ÇALIŞAN"};
    // Both lookups are asserted first, because the lines below read through the pointers.
    ASSERT_NE(Shipped().ByCode("en"), nullptr);
    ASSERT_NE(Shipped().ByCode("tr"), nullptr);
    EXPECT_EQ(Shipped().ByCode("en")->texts, en);
    EXPECT_EQ(Shipped().ByCode("en")->text, enZones);
    EXPECT_EQ(Shipped().ByCode("tr")->texts, tr);
    EXPECT_EQ(Shipped().ByCode("tr")->text, trZones);
}

// A valid table with one key replaced.
std::string TableWith(const std::string& key, const std::string& value,
                      const std::string& code = "xx") {
    // `value` is raw JSON, so a string has to bring its own quotes: "\"gothic\"" becomes a string
    // and "3" a number. Entries are numbered t0, t1 and so on, which makes a shifted list visible.
    std::string texts = "[";
    for (size_t i = 0; i < kScreenTextCount; ++i)
        texts += (i ? ",\"t" : "\"t") + std::to_string(i) + "\"";
    texts += "]";
    std::string zones = "[";
    for (size_t i = 0; i < kZoneTitleCount; ++i)
        zones += (i ? ",\"z" : "\"z") + std::to_string(i) + "\"";
    zones += "]";
    // The code is also part of the language name, so two tables with different codes differ in
    // both. Two tables with the same code repeat both.
    std::vector<std::pair<std::string, std::string>> fields = {{"language", "\"Lang" + code + "\""},
                                                               {"code", "\"" + code + "\""},
                                                               {"font", "\"latin\""},
                                                               {"texts", texts},
                                                               {"text", zones},
                                                               {"geridon", "\"g\""},
                                                               {"senibekliyor", "\"s\""}};
    std::string json = "{";
    for (auto& [k, v] : fields) {
        // An empty value leaves the key out altogether. An empty key matches no field, so
        // TableWith("", "") gives the complete table.
        if (k == key && value.empty()) continue;
        // The text starts as a lone brace, so a length above 1 means that a field is already
        // written and a comma is due. This stays right when an earlier field was left out.
        json += (json.size() > 1 ? "," : "") + ("\"" + k + "\":") + (k == key ? value : v);
    }
    return json + "}";
}

TEST(LanguageTableParser, RejectsEachBrokenKeyWithItsName) {
    struct Case {
        const char* what;
        std::string json;
        const char* mentions;
    };
    // Each case breaks one thing only. The zone list has the full 13 entries but they are numbers,
    // so it fails on their type and not on the count.
    const Case cases[] = {
        {"not JSON", "{\"code\": ", "JSON"},
        {"missing code", TableWith("code", ""), "code"},
        {"number as name", TableWith("language", "3"), "language"},
        {"unknown font", TableWith("font", "\"gothic\""), "gothic"},
        {"short screen list", TableWith("texts", "[\"a\",\"b\"]"), "texts"},
        {"zone title not a string", TableWith("text", "[1,2,3,4,5,6,7,8,9,10,11,12,13]"), "text"},
        {"missing notification body", TableWith("senibekliyor", ""), "senibekliyor"},
    };
    for (const Case& c : cases) {
        LanguageTable table;
        // A marker that a failed parse must leave alone: the output may be filled only once the
        // whole input has been accepted.
        table.code = "unchanged";
        std::string error;
        EXPECT_FALSE(ParseLanguageTable(c.json, table, error)) << c.what;
        EXPECT_NE(error.find(c.mentions), std::string::npos) << c.what << ": " << error;
        EXPECT_EQ(table.code, "unchanged") << c.what;
    }
    // The unbroken table has to parse, or the failures above could come from TableWith itself. The
    // last entry of each list is read to show that nothing was cut off.
    LanguageTable table;
    std::string error;
    ASSERT_TRUE(ParseLanguageTable(TableWith("", ""), table, error)) << error;
    EXPECT_EQ(table.texts[26], "t26");
    EXPECT_EQ(table.text[12], "z12");
}

TEST(LanguageTableLoader, SkipsBrokenAndRepeatedFilesAndKeepsTheRest) {
    const fs::path dir = fs::temp_directory_path() / "language_loader_test";
    // Files left by an earlier run that stopped halfway would change the counts, so the directory
    // is emptied first.
    fs::remove_all(dir);
    fs::create_directories(dir);
    // a.json and d.json are good, b.json has an empty screen list, and c.json repeats the code of
    // a.json. The text file is neither loaded nor reported, as it is not a .json file.
    std::ofstream(dir / "a.json") << TableWith("", "", "aa");
    std::ofstream(dir / "b.json") << TableWith("texts", "[]", "bb");
    std::ofstream(dir / "c.json") << TableWith("", "", "aa");
    std::ofstream(dir / "d.json") << TableWith("", "", "dd");
    std::ofstream(dir / "notes.txt") << "not a table";
    const LanguageTableSet set = LoadLanguageTables(dir);
    ASSERT_EQ(set.languages.size(), 2u);
    // The first file with a code wins and the repeated one becomes an error. Tables and errors
    // both come out in the order of the file names, which the fixed indexes here rely on.
    EXPECT_EQ(set.languages[0].code, "aa");
    EXPECT_EQ(set.languages[1].code, "dd");
    ASSERT_EQ(set.errors.size(), 2u);
    EXPECT_NE(set.errors[0].find("b.json"), std::string::npos) << set.errors[0];
    EXPECT_NE(set.errors[1].find("c.json"), std::string::npos) << set.errors[1];
    fs::remove_all(dir);

    // The directory was just removed. Loading it must give an empty set and a single error with
    // the path, not an exception.
    const LanguageTableSet none = LoadLanguageTables(dir);
    EXPECT_TRUE(none.languages.empty());
    ASSERT_EQ(none.errors.size(), 1u);
    EXPECT_NE(none.errors[0].find(dir.string()), std::string::npos);
}

}  // namespace
}  // namespace fc
