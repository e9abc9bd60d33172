/*
 * Start turns the device's language name into a code through the tables, and SetLanguage does the
 * rest: it writes the texts, sets the font and, for Arabic, shapes what was just written. The same
 * call sets the digit and direction flags and the collect word, which LocalDigits, Number and
 * FundLine read later, so those follow the last language set. The tables are loaded on first use
 * and kept. Missing labels, fonts or files are logged or skipped, and the rest is still applied.
 */
#include "ui/LanguageManager.h"

#include <algorithm>
#include <type_traits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/services/Device.h"
#include "platform/services/Log.h"
#include "ui/FixArabic3DText.h"

namespace fc {

namespace {

constexpr const char* kFallbackCode = "en";
constexpr size_t kCollectLabel = 21;
constexpr size_t kBadgeLabel = 7;

template <typename LabelType>
LabelType* At(const std::vector<LabelType*>& labels, size_t i) {
    return i < labels.size() ? labels[i] : nullptr;
}

// Font (and shaping) of one label; an inactive object is switched on for it and off again.
template <typename LabelType>
void ApplyFontTo(LabelType* label, const Font* font, bool shapeArabic) {
    if (!label) return;
    GameObject* obj = label->gameObject();
    const bool wasActive = obj->activeSelf();
    if (!wasActive) obj->SetActive(true);
    // A null font leaves the label's own font, but shaping below still runs, since it depends on
    // `shapeArabic` alone.
    if (font) label->font = font;
    if (shapeArabic) {
        auto* fixer = obj->GetComponent<FixArabic3DText>();
        // Added once and found again on later calls, so repeated language changes do not pile up
        // components.
        if (!fixer) fixer = obj->AddComponent<FixArabic3DText>();
        if constexpr (std::is_same_v<LabelType, Label>) {
            fixer->FixUiLabel();
        } else {
            fixer->FixWorldLabel();
        }
    }
    if (!wasActive) obj->SetActive(false);
}

template <typename LabelType>
void WriteList(const std::vector<LabelType*>& labels, const std::vector<std::string>& values) {
    // The shorter list sets the limit: 20 labels against 27 texts fill slots 0 to 19. A null label
    // is skipped without shifting the ones after it.
    const size_t n = std::min(labels.size(), values.size());
    for (size_t i = 0; i < n; ++i)
        if (labels[i]) labels[i]->text = values[i];
}

}  // namespace

const LanguageTableSet& LanguageManager::tables() {
    // Filled even when nothing could be read, so errors are logged once and a later change of
    // `languageDir` has no effect.
    if (!tables_) {
        tables_ = LoadLanguageTables(languageDir);
        for (const auto& error : tables_->errors)
            scene().services().log->Error("LanguageManager: " + error);
        if (tables_->languages.empty())
            scene().services().log->Error("LanguageManager: no language table in " +
                                          languageDir.string());
    }
    return *tables_;
}

std::string LanguageManager::DeviceLanguage() {
    if (languageOverride) return *languageOverride;
    if (const Device* device = scene().services().device) return device->SystemLanguage();
    scene().services().log->Warning("LanguageManager: no device service, language unknown");
    return {};
}

void LanguageManager::Start() {
    const std::string name = DeviceLanguage();
    scene().services().log->Info("Cihaz Dili: " + name);
    const LanguageTable* table = tables().ByLanguage(name);
    // "Turkish" finds its table and passes on "tr"; a name that no table carries, including the
    // empty one, passes on "en".
    SetLanguage(table ? table->code : kFallbackCode);
}

void LanguageManager::SetLanguage(const std::string& languageCode) {
    // An unknown code leaves texts, fonts, notification strings and both flags as they were.
    if (const LanguageTable* table = tables().ByCode(languageCode)) {
        CheckLabelCounts();
        WriteTexts(*table);
        geridon = table->geridon;
        senibekliyor = table->senibekliyor;
        const bool arabic = table->font == "arabic";
        hinduDigits = arabic && FixArabic3DText::kUseHinduNumbers;
        rightToLeft = arabic;
        // After the texts: the Arabic font shapes what the labels hold now.
        ApplyFontToAll(FontOf(*table), arabic);
    }
    // Runs for every code, known or not.
    if (Label* collect = At(texts, kCollectLabel)) {
        // Must follow the font pass, so that the saved word is already shaped for Arabic, and must
        // precede the badge text that overwrites this label.
        toplatext = collect->text;
        if (const Label* badge = At(texts, kBadgeLabel)) collect->text = badge->text;
    }
}

std::string LanguageManager::LocalDigits(const std::string& text) const {
    if (!hinduDigits) return text;
    std::string out;
    out.reserve(text.size() * 2);
    for (char c : text) {
        // Bytes of multi-byte UTF-8 characters lie outside '0' to '9', so they are copied
        // unchanged.
        if (c < '0' || c > '9') {
            out += c;
            continue;
        }
        // U+0660 ARABIC-INDIC DIGIT ZERO onward, two bytes in UTF-8.
        const unsigned code = 0x0660u + static_cast<unsigned>(c - '0');
        // For '5' the code is 0x0665: the upper bits give 0xD9 and the low six give 0xA5.
        out += static_cast<char>(0xC0u | (code >> 6));
        out += static_cast<char>(0x80u | (code & 0x3Fu));
    }
    return out;
}

std::string LanguageManager::Number(long long value) const {
    return LocalDigits(std::to_string(value));
}

std::string LanguageManager::FundLine(int amount) const {
    const std::string sum = Number(amount) + "$";
    return rightToLeft ? sum + " " + toplatext : toplatext + " " + sum;
}

void LanguageManager::ApplyFont(const Font* font) {
    // The null test matters when `arabic` is unset: otherwise a null font would equal it and the
    // labels would be shaped.
    ApplyFontToAll(font, font != nullptr && font == arabic);
}

void LanguageManager::ApplyFontToAll(const Font* font, bool shapeArabic) {
    for (Label* label : texts)
        ApplyFontTo(label, font, shapeArabic);
    for (WorldLabel* label : text)
        ApplyFontTo(label, font, shapeArabic);
    if (hint) ApplyFontTo(hint, font, shapeArabic);
}

void LanguageManager::WriteTexts(const LanguageTable& table) {
    WriteList(texts, table.texts);
    WriteList(text, table.text);
    if (hint) hint->text = table.hint;
}

const Font* LanguageManager::FontOf(const LanguageTable& table) {
    const Font* font = table.font == "arabic" ? arabic : table.font == "kiril" ? kiril : latin;
    if (!font)
        scene().services().log->Warning("LanguageManager: no " + table.font +
                                        " font set, labels keep their font");
    return font;
}

void LanguageManager::CheckLabelCounts() {
    // Only reports: writing goes on with the labels there are, since WriteList and At both stay
    // within the list.
    if (texts.size() < kScreenTextCount || text.size() < kZoneTitleCount)
        scene().services().log->Error("LanguageManager: " + std::to_string(texts.size()) +
                                      " screen labels and " + std::to_string(text.size()) +
                                      " world labels set, at least " +
                                      std::to_string(kScreenTextCount) + " and " +
                                      std::to_string(kZoneTitleCount) + " expected");
}

}  // namespace fc
