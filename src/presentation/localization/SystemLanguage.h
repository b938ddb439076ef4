#pragma once
// The device's system language, as far as the choice of a text language cares: Japanese, Chinese in either
// script, Chinese without a script, or anything else. On the desktop it comes from the locale variables of the
// environment (LC_ALL, then LC_MESSAGES, then LANG: the first one set and not empty).

#include <optional>
#include <string_view>

#include "presentation/localization/LanguageDataType.h"

namespace qv {

enum class SystemLanguage { Japanese, ChineseTraditional, ChineseSimplified, Chinese, Other };

// A locale name such as "ja_JP.UTF-8", "zh_TW", "zh-Hant-HK", "zh_CN.GB2312", "zh" or "C".
SystemLanguage SystemLanguageFromLocale(std::string_view locale);
// The language of the locale variables of this process.
SystemLanguage SystemLanguageFromEnvironment();

// The text language of a command-line choice: "ja", "en", "zh-Hant" and "zh-Hans" (both scripts get the
// traditional texts, the only Chinese the game has); nothing for anything else.
std::optional<LanguageDataType> LanguageFromOption(std::string_view option);

}  // namespace qv
