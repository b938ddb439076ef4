#pragma once
// How many levels one tap of an upgrade row buys: the ×1 / ×10 / ×100 choice of the menu.

#include <cstdint>

#include "core/types/EnumNames.h"

namespace qv {

enum class UpCountType : std::int32_t { One = 0, Ten = 1, OneHundred = 2 };

inline constexpr EnumNameTable<UpCountType, 3> UpCountTypeNames{{
    {UpCountType::One, "One"},
    {UpCountType::Ten, "Ten"},
    {UpCountType::OneHundred, "OneHundred"},
}};

struct UpCountTypeExtension {
  // 10 for Ten, 100 for OneHundred, 1 for anything else.
  static constexpr int ToUpCount(UpCountType type) {
    return type == UpCountType::Ten ? 10 : type == UpCountType::OneHundred ? 100 : 1;
  }
};

}  // namespace qv
