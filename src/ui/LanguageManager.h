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
