// Numbers the game writes into the penalty-fund popup use the same digits as the translated
// text around them: Arabic-Indic in Arabic (as the shaped description writes the fund's cap),
// ASCII digits elsewhere.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "app/HeadlessSession.h"
#include "core/GameManager.h"
#include "e2e/E2eFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/TextLabel.h"
#include "station/Station.h"
#include "ui/LanguageManager.h"
#include "ui/Loading.h"

namespace fc {
namespace {

using test::E2eFolder;
using test::HeadlessOptions;

bool HasAsciiDigit(const std::string& s) {
    return s.find_first_of("0123456789") != std::string::npos;
}

// Arabic-Indic digits are U+0660..U+0669: D9 A0..D9 A9 in UTF-8.
bool HasArabicIndicDigit(const std::string& s) {
    for (size_t i = 0; i + 1 < s.size(); ++i)
        if (static_cast<unsigned char>(s[i]) == 0xD9 &&
            static_cast<unsigned char>(s[i + 1]) >= 0xA0 &&
            static_cast<unsigned char>(s[i + 1]) <= 0xA9)
            return true;
    return false;
}

struct PopupCase {
    const char* language;
    bool arabicDigits;
    friend void PrintTo(const PopupCase& c, std::ostream* os) { *os << c.language; }
};

class FundPopupDigits : public ::testing::TestWithParam<PopupCase> {};

// The fund is opened as a player opens it, from its heads-up panel; every label of the popup that
// holds a number then writes it in one set of digits: the description's cap, the amount to
// collect and the countdown on the collect button.
TEST_P(FundPopupDigits, AmountAndCountdownUseTheDescriptionsDigits) {
    E2eFolder dir;
    AppOptions o = HeadlessOptions(dir);
    o.language = GetParam().language;
    HeadlessSession s(o);
    std::string error;
    ASSERT_TRUE(s.Start(&error)) << error;
    s.Run(Loading::kSeconds + 0.5);
    Station& st = s.station();
    st.gm->Angerpara(160);  // the panel shows from 100
    ASSERT_NE(st.ui.fundOpen, nullptr);
    st.ui.fundOpen->Click();
    s.Run(1.5);  // the countdown has ticked
    ASSERT_GT(st.gm->currentTime, 0.0f) << "the countdown runs";

    std::vector<const Label*> numbers;
    std::vector<Label*> labels;
    st.ui.fundPopup->GetComponentsInChildren(labels);
    for (const Label* l : labels)
        if (HasAsciiDigit(l->text) || HasArabicIndicDigit(l->text)) numbers.push_back(l);
    ASSERT_GE(numbers.size(), 3u) << "the description, the amount and the countdown";
    const bool arabic = GetParam().arabicDigits;
    for (const Label* l : numbers) {
        EXPECT_EQ(HasArabicIndicDigit(l->text), arabic) << l->gameObject()->name << ": " << l->text;
        EXPECT_EQ(HasAsciiDigit(l->text), !arabic) << l->gameObject()->name << ": " << l->text;
    }
    // In reading order: Arabic arrives in visual order, so its amount stands on the left.
    const std::string amount = arabic ? "\u0661\u0666\u0660$" : "160$";
    const std::string& word = st.language->toplatext;
    EXPECT_EQ(st.ui.fundAmount->text, arabic ? amount + " " + word : word + " " + amount);
}

INSTANTIATE_TEST_SUITE_P(Languages, FundPopupDigits,
                         ::testing::Values(PopupCase{"Arabic", true}, PopupCase{"English", false},
                                           PopupCase{"Russian", false}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(LanguageManager, LocalDigitsChangeOnlyTheDigitsAndOnlyInArabic) {
    LanguageManager lm;
    EXPECT_EQ(lm.LocalDigits("02:59 x7"), "02:59 x7");
    lm.hinduDigits = true;
    EXPECT_EQ(lm.LocalDigits("02:59 x7$"), "\u0660\u0662:\u0665\u0669 x\u0667$");
    EXPECT_EQ(lm.Number(-1200), "-\u0661\u0662\u0660\u0660");
    EXPECT_EQ(lm.LocalDigits("\u0627\u062c\u0645\u0639"), "\u0627\u062c\u0645\u0639")
        << "letters kept";
}

}  // namespace
}  // namespace fc
