#pragma once
// Master-data rows of rewards (BonusData) and of the critical shot's looks (CriticalData).

#include <string>

#include "core/masterdata/ChooseData.h"
#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"

namespace qv {

enum class BonusPresentCategory : int {
  ImmediatelyEarnPoints = 1,
  ImmediatelyEarnPointsExcludingMagnification = 2,
  PointUp = 3,
  PlayerPower = 4,
  Critical = 5,
  CompanionAttackSpeed = 6,
  GameMoney = 7,
  Bomb = 8,
  CostumeTicket = 9,
  RouletteChance = 10,
  RouletteMiss = 11,
  RouletteCostumeHeadgear = 12,
  RouletteCostume = 13,
  RouletteCostumeSet = 14,
};

// A reward; missions, achievements, daily and regular bonuses and the roulette name their rewards by its id.
struct BonusData : MasterRow {
  int id = 0;
  int category = 0;    // a BonusPresentCategory
  float value = 0.0f;  // an amount, a multiplier, seconds or a roulette group, by category

  BonusPresentCategory GetBonusPresentCategory() const { return static_cast<BonusPresentCategory>(category); }

  static const FieldTable<BonusData>& Fields() {
    static const FieldTable<BonusData> table{
        {"id", &BonusData::id}, {"category", &BonusData::category}, {"value", &BonusData::value}};
    return table;
  }
};

struct CriticalData : ChooseData {
  int id = 0;
  std::string spriteName;  // the resource "CriticalBullets/{0}"

  static const FieldTable<CriticalData>& Fields() {
    static const FieldTable<CriticalData> table(ChooseData::Fields(),
                                                {{"id", &CriticalData::id}, {"spriteName", &CriticalData::spriteName}});
    return table;
  }
};

}  // namespace qv
