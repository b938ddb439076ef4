#pragma once
// Master-data rows of the stage sheets: areas, backgrounds, stages and the enemies of each stage.

#include <string>
#include <string_view>
#include <vector>

#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"
#include "platform/math/Random.h"

namespace qv {

// Calls `each` with every piece of a comma-separated id list, trimmed of spaces, in order, until it returns false.
// "" has one empty piece.
template <class Each>
void ForEachIdPiece(std::string_view text, Each&& each) {
  std::size_t begin = 0;
  while (true) {
    const std::size_t comma = text.find(',', begin);
    std::string_view piece =
        text.substr(begin, comma == std::string_view::npos ? std::string_view::npos : comma - begin);
    while (!piece.empty() && piece.front() == ' ') piece.remove_prefix(1);
    while (!piece.empty() && piece.back() == ' ') piece.remove_suffix(1);
    if (!each(piece) || comma == std::string_view::npos) return;
    begin = comma + 1;
  }
}
// Splits a comma-separated id list; pieces are trimmed of spaces. "" gives one empty piece.
std::vector<std::string> SplitIdList(std::string_view text);
// Parses one piece of an id list; throws std::invalid_argument naming the text when it is not an integer.
int ParseIdPiece(std::string_view piece);

struct AreaData : MasterRow {
  int id = 0;
  int nameId = 0;

  static const FieldTable<AreaData>& Fields() {
    static const FieldTable<AreaData> table{{"id", &AreaData::id}, {"nameId", &AreaData::nameId}};
    return table;
  }
};

struct BackgroundData : MasterRow {
  int id = 0;
  int nameId = 0;
  std::string skyName;        // "Assets/Resource/AssetBundles/Backgrounds/Skys/{0}.png"
  std::string groundName;     // "Assets/Resource/AssetBundles/Backgrounds/Grounds/{0}.png"
  std::string groundFarName;  // same folder as the ground

  static const FieldTable<BackgroundData>& Fields() {
    static const FieldTable<BackgroundData> table{{"id", &BackgroundData::id},
                                                  {"nameId", &BackgroundData::nameId},
                                                  {"skyName", &BackgroundData::skyName},
                                                  {"groundName", &BackgroundData::groundName},
                                                  {"groundFarName", &BackgroundData::groundFarName}};
    return table;
  }
};

struct StageData : MasterRow {
  int id = 0;
  int areaId = 0;
  int stageCount = 0;  // highest stage the row covers; rows ascend
  int backgroundId = 0;
  bool isAreaBoss = false;

  static const FieldTable<StageData>& Fields() {
    static const FieldTable<StageData> table{{"id", &StageData::id},
                                             {"areaId", &StageData::areaId},
                                             {"stageCount", &StageData::stageCount},
                                             {"backgroundId", &StageData::backgroundId},
                                             {"isAreaBoss", &StageData::isAreaBoss}};
    return table;
  }
};

struct StageEnemyData : MasterRow {
  int stage = 0;                    // highest stage the row covers, looked up like StageData::stageCount
  std::string enemiesId;            // comma-separated EnemyData ids
  std::string bossesId;             // comma-separated BossData ids
  int clearedBossId = 0;            // > 0: the boss of a stage cleared before
  int releaseCompanionId = 0;       // > 0: companion released by this stage's boss
  int releasedCompanionBossId = 0;  // > 0: the boss once that companion is released

  // A uniformly random enemy id among those whose text differs from `prevEnemyId`, so the same enemy does not
  // come twice in a row; with a single entry, that entry. When every entry equals the previous one, any entry.
  int ChooseEnemyId(int prevEnemyId, platform::RandomSource& random) const;
  int ChooseEnemyId(int prevEnemyId) const;

  // One boss id chosen with a generator seeded by `seed`: the same seed always gives the same boss.
  int ChooseBossId(int seed) const;

  static const FieldTable<StageEnemyData>& Fields() {
    static const FieldTable<StageEnemyData> table{
        {"stage", &StageEnemyData::stage},
        {"enemiesId", &StageEnemyData::enemiesId},
        {"bossesId", &StageEnemyData::bossesId},
        {"clearedBossId", &StageEnemyData::clearedBossId},
        {"releaseCompanionId", &StageEnemyData::releaseCompanionId},
        {"releasedCompanionBossId", &StageEnemyData::releasedCompanionBossId}};
    return table;
  }
};

}  // namespace qv
