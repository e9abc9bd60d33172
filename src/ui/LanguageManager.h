#pragma once
/// Chooses the language from the device and writes every listed label in it.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Behaviour.h"
#include "platform/widgets/Font.h"
#include "platform/widgets/TextLabel.h"
#include "ui/LanguageTables.h"

namespace fc {

class LanguageManager : public Behaviour {
public:
    /// Screen labels filled by index 0 to 26 (set in the scene).
    std::vector<Label*> texts;
    /// World labels (zone titles) filled by index 0 to 12 (set in the scene).
    std::vector<WorldLabel*> text;
    /// The first-time hint's label (may be none).
    Label* hint = nullptr;
    /// Title of the come-back notification.
    std::string geridon;
    /// Body of the come-back notification.
    std::string senibekliyor;
    /// Font of the Latin script.
    const Font* latin = nullptr;
    /// Font of the Arabic script; labels given it are shaped.
    const Font* arabic = nullptr;
    /// Font of the Cyrillic script.
    const Font* kiril = nullptr;
    /// The language's word for collecting the penalty fund.
    std::string toplatext;
    /// Numbers are written in Arabic-Indic digits (set with the Arabic texts, whose shaping
    /// writes theirs so).
    bool hinduDigits = false;
    /// The language reads right to left (its labels hold text in visual order).
    bool rightToLeft = false;

    /// Device language name used instead of the device's own, e.g. from the command line.
    std::optional<std::string> languageOverride;
    /// Folder of the language files; a packaged build points it at its own data.
    std::filesystem::path languageDir = DefaultLanguageDir();

    /// Maps the device language to a code and sets the language.
    void Start() override;
    /// Fills the labels, the notification texts and the font of one language; then moves the
    /// collect word into `toplatext` and puts the badge text on its label, for any code.
    void SetLanguage(const std::string& languageCode);
    /// Sets `font` on every listed label; the Arabic font also shapes them.
    void ApplyFont(const Font* font);

    /// `text` with its ASCII digits in the language's digits, for numbers the game puts
    /// beside translated text (amounts, times); other characters are left as they are.
    std::string LocalDigits(const std::string& text) const;
    /// A whole number in the language's digits.
    std::string Number(long long value) const;
    /// The fund popup's line: the collect word and the amount with its "$", in the order the
    /// language reads (Arabic arrives in visual order, so its amount stands on the left).
    std::string FundLine(int amount) const;

    /// The language tables, read from `languageDir` on first use.
    const LanguageTableSet& tables();

private:
    void ApplyFontToAll(const Font* font, bool shapeArabic);
    void WriteTexts(const LanguageTable& table);
    const Font* FontOf(const LanguageTable& table);
    std::string DeviceLanguage();
    void CheckLabelCounts();

    std::optional<LanguageTableSet> tables_;
};

}  // namespace fc
