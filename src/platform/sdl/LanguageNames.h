#pragma once
/// ISO 639-1 language codes and the English names the game's language choice expects.

#include <string>

namespace fc {

/// "English" for "en", "Turkish" for "tr", ... ; "Unknown" for a code outside the table.
/// Accepts a full locale too ("pt_BR", "de-AT"), in any letter case.
std::string LanguageNameOf(const std::string& code);

}  // namespace fc
