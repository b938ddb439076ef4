#pragma once
// Master-data rows of the companions: their base values, evolutions and skills.

#include <string>
#include <vector>

#include "core/extensions/OrderedMap.h"
#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"
#include "core/masterdata/StageRows.h"

namespace qv {

class GameData;

struct CompanionData : MasterRow {
  int id = 0;                 // companion 1 to 5
  float shotInterval = 0.0f;  // seconds between shots
  int explanationId = 0;

  static const FieldTable<CompanionData>& Fields() {
    static const FieldTable<CompanionData> table{{"id", &CompanionData::id},
                                                 {"shotInterval", &CompanionData::shotInterval},
                                                 {"explanationId", &CompanionData::explanationId}};
    return table;
  }
};

struct CompanionEvolutionData : MasterRow {
  int id = 0;
  int companionId = 0;
  int level = 0;                 // companion level from which this form applies
  std::string conditionsString;  // comma-separated accessory ids that must all be owned; "" for none
  float costUpRate = 0.0f;
  int nameId = 0;
  std::string templateName;  // the resource "Companions/{0}"

  // The accessory ids of conditionsString; every piece must be an integer, so call it only when it is not empty.
  std::vector<int> conditions() const;

  // True when every condition id is a key of the save record's accessory level map; stops at the first missing.
  bool CheckConditions(const GameData& gameData) const;
  // The same on any map of accessory ids (with contains or Contains).
  template <class LevelMap>
  bool CheckConditions(const LevelMap& reincarnationAccessoryLevels) const {
    // Every piece must be an id, as conditions() demands, before the first missing one answers.
    ForEachIdPiece(conditionsString, [](std::string_view piece) {
      static_cast<void>(ParseIdPiece(piece));
      return true;
    });
    bool owned = true;
    ForEachIdPiece(conditionsString, [&](std::string_view piece) {
      const int id = ParseIdPiece(piece);
      if constexpr (requires { reincarnationAccessoryLevels.Contains(id); }) {
        owned = reincarnationAccessoryLevels.Contains(id);
      } else {
        owned = reincarnationAccessoryLevels.contains(id);
      }
      return owned;
    });
    return owned;
  }

  static const FieldTable<CompanionEvolutionData>& Fields() {
    static const FieldTable<CompanionEvolutionData> table{
        {"id", &CompanionEvolutionData::id},
        {"companionId", &CompanionEvolutionData::companionId},
        {"level", &CompanionEvolutionData::level},
        {"conditionsString", &CompanionEvolutionData::conditionsString},
        {"costUpRate", &CompanionEvolutionData::costUpRate},
        {"nameId", &CompanionEvolutionData::nameId},
        {"templateName", &CompanionEvolutionData::templateName}};
    return table;
  }
};

struct CompanionSkillData : MasterRow {
  int id = 0;
  int companionId = 0;
  int level = 0;            // companion level that unlocks the skill
  int powerUpCategory = 0;  // the power-up category, as its integer
  float magnification = 0.0f;
  int nameId = 0;

  static const FieldTable<CompanionSkillData>& Fields() {
    static const FieldTable<CompanionSkillData> table{{"id", &CompanionSkillData::id},
                                                      {"companionId", &CompanionSkillData::companionId},
                                                      {"level", &CompanionSkillData::level},
                                                      {"powerUpCategory", &CompanionSkillData::powerUpCategory},
                                                      {"magnification", &CompanionSkillData::magnification},
                                                      {"nameId", &CompanionSkillData::nameId}};
    return table;
  }
};

}  // namespace qv
