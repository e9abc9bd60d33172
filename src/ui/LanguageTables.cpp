/*
 * Language files pass through three stages: the folder is listed and sorted, each file is read
 * whole, and its JSON is checked into a table. A table enters the set only when all its required
 * keys fit and neither its code nor its language name is taken. Any failure becomes an error line
 * and loading moves on to the next file, so one bad file does not cost the others.
 */
#include "ui/LanguageTables.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#ifndef FORECOURT_DATA_DIR
// Used when the build defines no folder; being relative, it depends on the working directory.
#define FORECOURT_DATA_DIR "data"
#endif

namespace fc {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

bool ReadString(const json& doc, const char* key, std::string& out, std::string& error) {
    const auto it = doc.find(key);
    if (it == doc.end() || !it->is_string()) {
        error = std::string("\"") + key + "\" is missing or not a string";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool ReadList(const json& doc, const char* key, size_t count, std::vector<std::string>& out,
              std::string& error) {
    const auto it = doc.find(key);
    // The count must match exactly because texts go to labels by index: 26 or 28 screen texts are
    // refused just like none.
    if (it == doc.end() || !it->is_array() || it->size() != count) {
        error =
            std::string("\"") + key + "\" must be a list of " + std::to_string(count) + " strings";
        return false;
    }
    out.clear();
    for (size_t i = 0; i < count; ++i) {
        if (!(*it)[i].is_string()) {
            error = std::string("\"") + key + "\" " + std::to_string(i) + " is not a string";
            return false;
        }
        out.push_back((*it)[i].get<std::string>());
    }
    return true;
}

bool IsKnownFont(const std::string& font) {
    return font == "latin" || font == "kiril" || font == "arabic";
}

bool ReadFile(const fs::path& path, std::string& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    out = buffer.str();
    // An empty file passes here with empty content and is refused later as not a JSON object.
    return !in.bad();
}

std::vector<fs::path> JsonFilesIn(const fs::path& dir, std::string& error) {
    std::vector<fs::path> files;
    std::error_code ec;
    // The error-code forms do not throw; a failure ends the loop and keeps the files found so far.
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".json") files.push_back(it->path());
    if (ec) error = "cannot read " + dir.string() + ": " + ec.message();
    // Directory order is unspecified; sorting fixes which of two files with the same code wins.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// The pointer leads into `languages`, so it holds only while that vector is unchanged.
const LanguageTable* LanguageTableSet::ByCode(const std::string& code) const {
    for (const auto& t : languages)
        if (t.code == code) return &t;
    return nullptr;
}

const LanguageTable* LanguageTableSet::ByLanguage(const std::string& name) const {
    for (const auto& t : languages)
        if (t.language == name) return &t;
    return nullptr;
}

fs::path DefaultLanguageDir() {
    return fs::path(FORECOURT_DATA_DIR) / "languages";
}

bool ParseLanguageTable(const std::string& text, LanguageTable& out, std::string& error) {
    // With exceptions off, bad JSON comes back as a discarded value, tested next.
    const json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not a JSON object";
        return false;
    }
    // Filled locally, so `out` stays untouched on failure.
    LanguageTable t;
    if (!ReadString(doc, "language", t.language, error) ||
        !ReadString(doc, "code", t.code, error) || !ReadString(doc, "font", t.font, error) ||
        !ReadList(doc, "texts", kScreenTextCount, t.texts, error) ||
        !ReadList(doc, "text", kZoneTitleCount, t.text, error) ||
        !ReadString(doc, "geridon", t.geridon, error) ||
        !ReadString(doc, "senibekliyor", t.senibekliyor, error))
        return false;
    // Optional: a file without it shows no hint.
    std::string ignored;
    // A hint of the wrong type does not fail the file. Its message goes to `ignored` because
    // LoadLanguageTables takes any text in `error` as a reason to skip.
    if (doc.contains("hint") && !ReadString(doc, "hint", t.hint, ignored)) t.hint.clear();
    if (!IsKnownFont(t.font)) {
        error = "\"font\" must be latin, kiril or arabic, not " + t.font;
        return false;
    }
    out = std::move(t);
    return true;
}

LanguageTableSet LoadLanguageTables(const fs::path& dir) {
    LanguageTableSet set;
    std::string dirError;
    const std::vector<fs::path> files = JsonFilesIn(dir, dirError);
    if (!dirError.empty()) set.errors.push_back(dirError);
    for (const auto& file : files) {
        std::string content;
        std::string error;
        LanguageTable table;
        if (!ReadFile(file, content)) {
            error = "cannot be read";
        } else if (ParseLanguageTable(content, table, error)) {
            // Only tables already accepted count: if a.json and b.json both say "tr", b.json is
            // skipped.
            if (set.ByCode(table.code) || set.ByLanguage(table.language))
                error = "repeats the code " + table.code + " or the language " + table.language;
        }
        if (!error.empty()) {
            set.errors.push_back(file.string() + ": " + error);
            continue;
        }
        set.languages.push_back(std::move(table));
    }
    return set;
}

}  // namespace fc
