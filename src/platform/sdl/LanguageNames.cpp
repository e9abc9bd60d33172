/*
 * Turns a language or locale code into an English language name by cutting the code down to its
 * leading language part and looking that up in a fixed table.
 */
#include "platform/sdl/LanguageNames.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace fc {

std::string LanguageNameOf(const std::string& code) {
    // Built once, on the first call. Since nb, nn and no share one name, a name cannot be turned
    // back into its code.
    static const std::map<std::string, std::string> names = {
        {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
        {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
        {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
        {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
        {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
        {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
        {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
        {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
        {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
        {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
        {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
        {"vi", "Vietnamese"}, {"zh", "Chinese"},
    };
    std::string lang;
    for (char c : code) {
        if (c == '_' || c == '-' || c == '.' || c == '@') break;
        // tolower is undefined for negative values other than EOF, and plain char may be signed,
        // so the byte goes through unsigned char first.
        lang += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    // "pt_BR" arrives here as "pt"; an empty code or a three-letter one such as "eng" finds
    // nothing.
    auto it = names.find(lang);
    return it == names.end() ? "Unknown" : it->second;
}

}  // namespace fc
