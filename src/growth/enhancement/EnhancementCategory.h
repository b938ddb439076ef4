#pragma once
// The boosts a defeated fairy starts (the same numbers as its SubEnemyType, 1 to 9), the actors that show their
// gauges, and which actor shows which boost.

#include <string>

#include "core/types/EnumNames.h"
#include "rules/SubEnemyType.h"

namespace qv {

// The numbers are the fairies' own: defeating the sub-enemy of a kind starts the boost of the same number.
enum class EnhancementCategory : int {
  DoubleMibo = static_cast<int>(SubEnemyType::DoubleMibo),
  PlayerPower = static_cast<int>(SubEnemyType::PlayerPower),
  CompanionPower1 = static_cast<int>(SubEnemyType::CompanionPower1),
  CompanionPower2 = static_cast<int>(SubEnemyType::CompanionPower2),
  CompanionPower3 = static_cast<int>(SubEnemyType::CompanionPower3),
  CompanionPower4 = static_cast<int>(SubEnemyType::CompanionPower4),
  CompanionPower5 = static_cast<int>(SubEnemyType::CompanionPower5),
  EnemyHP = static_cast<int>(SubEnemyType::EnemyHP),
  EnemyPoint = static_cast<int>(SubEnemyType::EnemyPoint),
};

enum class EnhancementTarget : int {
  Player = 0,
  Companion1 = 1,
  Companion2 = 2,
  Companion3 = 3,
  Companion4 = 4,
  Companion5 = 5,
  Enemy = 6,
  SubEnemy = 7,
};

inline constexpr EnumNameTable<EnhancementCategory, 9> EnhancementCategoryNames{{
    {EnhancementCategory::DoubleMibo, "DoubleMibo"},
    {EnhancementCategory::PlayerPower, "PlayerPower"},
    {EnhancementCategory::CompanionPower1, "CompanionPower1"},
    {EnhancementCategory::CompanionPower2, "CompanionPower2"},
    {EnhancementCategory::CompanionPower3, "CompanionPower3"},
    {EnhancementCategory::CompanionPower4, "CompanionPower4"},
    {EnhancementCategory::CompanionPower5, "CompanionPower5"},
    {EnhancementCategory::EnemyHP, "EnemyHP"},
    {EnhancementCategory::EnemyPoint, "EnemyPoint"},
}};

inline std::string ToString(EnhancementCategory value) { return EnumName(value, EnhancementCategoryNames); }

namespace EnhancementCategoryExtensions {

inline constexpr int FirstCategory = 1;
inline constexpr int LastCategory = 9;

// Whether a number names a boost (1 to 9).
constexpr bool IsCategory(int number) { return number >= FirstCategory && number <= LastCategory; }

// Whether the actor of `target` shows the gauge of `category`: the hero's boosts on the hero, each companion's
// on that companion, the enemies' on the stage enemy and every sub-enemy; anything else on no one.
bool CheckTarget(EnhancementCategory category, EnhancementTarget target);

}  // namespace EnhancementCategoryExtensions

}  // namespace qv
