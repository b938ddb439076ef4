#pragma once
// Master-data rows of enemies, bosses and sub-enemies.

#include <string>

#include "core/masterdata/ChooseData.h"
#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"

namespace qv {

struct EnemyData : MasterRow {
  int id = 0;
  std::string templateName;  // the resource "Enemies/{0}" (a boss: "Bosses/{0}")
  int nameId = 0;

  static const FieldTable<EnemyData>& Fields() {
    static const FieldTable<EnemyData> table{
        {"id", &EnemyData::id}, {"templateName", &EnemyData::templateName}, {"nameId", &EnemyData::nameId}};
    return table;
  }
};

struct BossData : EnemyData {
  float magnification = 0.0f;  // strength factor of the boss hit-point formula

  static const FieldTable<BossData>& Fields() {
    static const FieldTable<BossData> table(EnemyData::Fields(), {{"magnification", &BossData::magnification}});
    return table;
  }
};

struct SubEnemyData : ChooseData {
  int id = 0;                // 666 is the bonus sub-enemy
  std::string templateName;  // the resource "SubEnemies/{0}"
  int stageCount = 0;        // first stage at which it may appear
  int position = -1;         // fixed spawn slot 1 to 5; 0 or less: any free slot
  bool isNormal = false;

  static const FieldTable<SubEnemyData>& Fields() {
    static const FieldTable<SubEnemyData> table(ChooseData::Fields(), {{"id", &SubEnemyData::id},
                                                                       {"templateName", &SubEnemyData::templateName},
                                                                       {"stageCount", &SubEnemyData::stageCount},
                                                                       {"position", &SubEnemyData::position},
                                                                       {"isNormal", &SubEnemyData::isNormal}});
    return table;
  }
};

}  // namespace qv
