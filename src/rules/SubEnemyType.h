/*
 * Numbers the side enemies and pairs each number with a name, so that ToString can turn a kind
 * into text through the shared table lookup.
 */
#pragma once
// The kind of a side enemy; 1 to 9 start the enhancement of the same number when it is defeated.

#include <string>

#include "core/types/EnumNames.h"

namespace qv {

// Normal and Bomb lie outside the enhancement range, so code that converts a value to an
// enhancement number has to exclude 0 and 10 first.
enum class SubEnemyType : int {
  Normal = 0,
  DoubleMibo = 1,
  PlayerPower = 2,
  CompanionPower1 = 3,
  CompanionPower2 = 4,
  CompanionPower3 = 5,
  CompanionPower4 = 6,
  CompanionPower5 = 7,
  EnemyHP = 8,
  EnemyPoint = 9,
  Bomb = 10,
};

// The size is written out: a new kind needs its own row here and a larger count.
inline constexpr EnumNameTable<SubEnemyType, 11> SubEnemyTypeNames{{
    {SubEnemyType::Normal, "Normal"},
    {SubEnemyType::DoubleMibo, "DoubleMibo"},
    {SubEnemyType::PlayerPower, "PlayerPower"},
    {SubEnemyType::CompanionPower1, "CompanionPower1"},
    {SubEnemyType::CompanionPower2, "CompanionPower2"},
    {SubEnemyType::CompanionPower3, "CompanionPower3"},
    {SubEnemyType::CompanionPower4, "CompanionPower4"},
    {SubEnemyType::CompanionPower5, "CompanionPower5"},
    {SubEnemyType::EnemyHP, "EnemyHP"},
    {SubEnemyType::EnemyPoint, "EnemyPoint"},
    {SubEnemyType::Bomb, "Bomb"},
}};

inline std::string ToString(SubEnemyType value) { return EnumName(value, SubEnemyTypeNames); }

}  // namespace qv
