/*
 * Tags damage with its source and gives each tag a printable name through a lookup table.
 */
#pragma once
// Who dealt a damage.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

enum class BulletOwner : int {
  Player = 0,
  Companion = 1,
  Enemy = 2,
  Skill = 3,
  Bomb = 4,
  AllDamage = 5,
};

// The 6 is the row count, so a new enumerator needs a row and a larger size.
inline constexpr EnumNameTable<BulletOwner, 6> BulletOwnerNames{{
    {BulletOwner::Player, "Player"},
    {BulletOwner::Companion, "Companion"},
    {BulletOwner::Enemy, "Enemy"},
    {BulletOwner::Skill, "Skill"},
    {BulletOwner::Bomb, "Bomb"},
    {BulletOwner::AllDamage, "AllDamage"},
}};

inline std::string ToString(BulletOwner value) { return EnumName(value, BulletOwnerNames); }

}  // namespace qv
