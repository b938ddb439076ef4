/*
 * Translates locale names and command-line choices into the game's language enums.
 * SystemLanguageFromEnvironment picks a variable and passes it to SystemLanguageFromLocale, which
 * compares the lower-case pieces cut by LocaleParts. LanguageFromOption stands apart and matches
 * its options exactly, case included.
 */
#include "presentation/localization/SystemLanguage.h"

#include <cctype>
#include <cstdlib>
#include <string>
#include <vector>

namespace qv {

namespace {

std::vector<std::string> LocaleParts(std::string_view locale) {
  // "zh_TW.UTF-8@euro": the codeset and the modifier say nothing about the language.
  auto end = locale.find_first_of(".@");
  if (end != std::string_view::npos) locale = locale.substr(0, end);
  // Starting with one empty piece means parts[0] exists even for an empty locale.
  std::vector<std::string> parts(1);
  for (char c : locale) {
    if (c == '_' || c == '-') {
      parts.emplace_back();
    } else {
      parts.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return parts;
}

}  // namespace

SystemLanguage SystemLanguageFromLocale(std::string_view locale) {
  auto parts = LocaleParts(locale);
  if (parts[0] == "ja") return SystemLanguage::Japanese;
  if (parts[0] != "zh") return SystemLanguage::Other;
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    // The first piece recognised decides: "zh-Hant-HK" stops at "hant", and "zh-Hans-TW" is
    // simplified despite its region.
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo") return SystemLanguage::ChineseTraditional;
    if (p == "hans" || p == "cn" || p == "sg" || p == "my") return SystemLanguage::ChineseSimplified;
  }
  return SystemLanguage::Chinese;
}

SystemLanguage SystemLanguageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // A value such as "C" is not empty, so it ends the search with Other even if LANG names
    // Chinese.
    if (value && *value) return SystemLanguageFromLocale(value);
  }
  return SystemLanguage::Other;
}

std::optional<LanguageDataType> LanguageFromOption(std::string_view option) {
  if (option == "ja") return LanguageDataType::Japan;
  if (option == "en") return LanguageDataType::English;
  if (option == "zh-Hant" || option == "zh-Hans") return LanguageDataType::ChinaTw;
  return std::nullopt;
}

}  // namespace qv
