#pragma once
// The kind of enemy that was hit.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class EnemyType : int {
  Sub = 0,
  Normal = 1,
  Bonus = 2,
  Boss = 3,
  Companion = 4,
};

inline constexpr EnumNameTable<EnemyType, 5> EnemyTypeNames{{
    {EnemyType::Sub, "Sub"},
    {EnemyType::Normal, "Normal"},
    {EnemyType::Bonus, "Bonus"},
    {EnemyType::Boss, "Boss"},
    {EnemyType::Companion, "Companion"},
}};

inline std::string ToString(EnemyType value) { return EnumName(value, EnemyTypeNames); }

struct EnemyTypeExtension {
  // Bosses and companion enemies (the companion enemy is fought like a boss).
  static constexpr bool IsBoss(EnemyType type) { return type == EnemyType::Boss || type == EnemyType::Companion; }
};

}  // namespace qv
