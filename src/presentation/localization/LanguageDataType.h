#pragma once
// The game's three text languages. The number is what the settings file stores and what indexes every
// per-language table (sheets, fonts, localised sprites).

#include <optional>
#include <string>
#include <string_view>

#include "core/types/EnumNames.h"

namespace qv {

enum class LanguageDataType : int { Japan = 0, English = 1, ChinaTw = 2, Count = 3 };

inline constexpr EnumNameTable<LanguageDataType, 4> LanguageDataTypeNames{{
    {LanguageDataType::Japan, "Japan"},
    {LanguageDataType::English, "English"},
    {LanguageDataType::ChinaTw, "ChinaTw"},
    {LanguageDataType::Count, "Count"},
}};

inline std::string ToString(LanguageDataType type) { return EnumName(type, LanguageDataTypeNames); }

// The language of a stored int, or nothing when it is none of the three languages.
inline std::optional<LanguageDataType> ToLanguageDataType(int value) {
  if (value < 0 || value >= static_cast<int>(LanguageDataType::Count)) return std::nullopt;
  return static_cast<LanguageDataType>(value);
}

}  // namespace qv
