#pragma once
/// The language texts as data: one JSON file per language, loaded once at start.

#include <filesystem>
#include <string>
#include <vector>

namespace fc {

/// Every text of one language, by the label index it is written to.
struct LanguageTable {
    /// Device language name that selects it ("Turkish"), compared exactly.
    std::string language;
    /// Language code ("tr").
    std::string code;
    /// Which of the three fonts it uses: "latin", "kiril" or "arabic".
    std::string font;
    /// Screen label texts, index 0 to 26.
    std::vector<std::string> texts;
    /// Zone title texts, index 0 to 12.
    std::vector<std::string> text;
    /// Title of the come-back notification.
    std::string geridon;
    /// Body of the come-back notification.
    std::string senibekliyor;
    /// The first-time hint shown until the first zone is bought (empty when the file has none).
    std::string hint;
};

/// Every table that loaded, and a line for each file that did not.
struct LanguageTableSet {
    /// Tables in file-name order.
    std::vector<LanguageTable> languages;
    /// One line per file that was skipped, naming the file and the fault.
    std::vector<std::string> errors;

    /// The table of `code`, or nullptr.
    const LanguageTable* ByCode(const std::string& code) const;
    /// The table selected by the device language `name` (exact match), or nullptr.
    const LanguageTable* ByLanguage(const std::string& name) const;
};

/// Number of screen texts and zone titles a table holds.
inline constexpr size_t kScreenTextCount = 27;
inline constexpr size_t kZoneTitleCount = 13;

/// The folder the game's language files ship in.
std::filesystem::path DefaultLanguageDir();

/// Parses one table; on failure returns false and says which key is wrong in `error`.
bool ParseLanguageTable(const std::string& json, LanguageTable& out, std::string& error);

/// Loads every *.json in `dir`, in file-name order; a broken file is skipped with an error line,
/// as is a second file for a code or language name already loaded.
LanguageTableSet LoadLanguageTables(const std::filesystem::path& dir);

}  // namespace fc
