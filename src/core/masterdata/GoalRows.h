/*
 * Holds the rows behind the player's goals and what they pay. Mission, achievement, bonus and
 * roulette rows do not contain their reward but name it by bonusDataId, the id of a BonusData row.
 * The rows built on ChooseData also inherit a weight, ratio, and can be handed to
 * RandomChooseRatio. Quest rows stand apart: they set up a boss battle, and two of their columns
 * are lists kept as text, which the methods in GoalRows.cpp parse when asked.
 */
#pragma once
// Master-data rows of missions, achievements, daily and regular bonuses, the roulette, the planter diary and
// the quests.

#include <string>
#include <vector>

#include "core/masterdata/ChooseData.h"
#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

// The numbers are what the category column of a mission row holds, so existing ones must keep
// their meaning when a mission kind is added.
enum class MissionCategory : int {
  TapAttack = 1,
  DestroyEnemy = 2,
  DestroyBoss = 3,
  Reincarnation = 4,
  SkillPowerUp = 5,
  SkillPointUp = 6,
  SkillMachineGun = 7,
  SkillLaser = 8,
  SkillCutter = 9,
  SkillCritical = 10,
  ActivePlayTime = 11,
};

// A mission template: what to do, how often, and the range of cleared stages it is meant for. The
// weight comes from ChooseData.
struct MissionData : ChooseData {
  int id = 0;
  int category = 0;    // a MissionCategory
  // The unit depends on category: 90 is a count of 90 for TapAttack but a minute and a half for
  // ActivePlayTime.
  int normaCount = 0;  // the norm; seconds for ActivePlayTime
  int bonusDataId = 0;
  int clearStageMin = 0;
  // Because 0 stands for no bound, code that compares a stage with this field has to test for 0
  // first, or such a mission would fit no stage above 0.
  int clearStageMax = 0;  // 0: no upper bound

  // A plain cast with no range check: a number outside the enum comes back as a value equal to
  // none of the enumerators, so a switch over it needs a way out.
  MissionCategory Category() const { return static_cast<MissionCategory>(category); }

  static const FieldTable<MissionData>& Fields() {
    // Starting from ChooseData's table keeps the ratio column; left out, it would not be among
    // this row's columns.
    static const FieldTable<MissionData> table(ChooseData::Fields(), {{"id", &MissionData::id},
                                                                      {"category", &MissionData::category},
                                                                      {"normaCount", &MissionData::normaCount},
                                                                      {"bonusDataId", &MissionData::bonusDataId},
                                                                      {"clearStageMin", &MissionData::clearStageMin},
                                                                      {"clearStageMax", &MissionData::clearStageMax}});
    return table;
  }
};

struct AchievementData : MasterRow {
  int id = 0;
  int category = 0;         // a statistics category
  // Split into value and power of ten so that thresholds can pass the range of a float: 2.5 with
  // normaIndex 3 means 2500, and with normaIndex 60 it means 2.5 × 10^60.
  float normaValue = 0.0f;  // the threshold is normaValue × 10^normaIndex
  int normaIndex = 0;
  int bonusDataId = 0;

  StatisticsCategory Category() const { return static_cast<StatisticsCategory>(category); }
  // The threshold as a huge number.
  InfiniteFloat Norma() const { return InfiniteFloat(normaValue, normaIndex); }

  static const FieldTable<AchievementData>& Fields() {
    static const FieldTable<AchievementData> table{{"id", &AchievementData::id},
                                                   {"category", &AchievementData::category},
                                                   {"normaValue", &AchievementData::normaValue},
                                                   {"normaIndex", &AchievementData::normaIndex},
                                                   {"bonusDataId", &AchievementData::bonusDataId}};
    return table;
  }
};

// A bonus drawn by weight. With ratios 1, 1 and 2 the total is 4; a random value of 0.3 sets the
// threshold at 1.2, and the second row is drawn because the running sum 2 is the first above it.
struct RegularlyBonusData : ChooseData {
  int id = 0;
  int bonusDataId = 0;
  bool isAdOnly = false;
  // The draw helpers look only at ratio, so rows above the current stage have to be filtered out
  // before the draw.
  int stageCount = 0;  // lowest current stage at which it may be drawn
  int nameId = 0;
  int explanationId = 0;

  static const FieldTable<RegularlyBonusData>& Fields() {
    using R = RegularlyBonusData;
    static const FieldTable<R> table(ChooseData::Fields(), {{"id", &R::id},
                                                            {"bonusDataId", &R::bonusDataId},
                                                            {"isAdOnly", &R::isAdOnly},
                                                            {"stageCount", &R::stageCount},
                                                            {"nameId", &R::nameId},
                                                            {"explanationId", &R::explanationId}});
    return table;
  }
};

struct DailyBonusData : MasterRow {
  // Level 2, for example, runs from 15 to 28 and level 3 from 29 to 42, so the ids must stay
  // without gaps for this reckoning to hold.
  int id = 0;  // 1 to 42; level L holds 14 × (L − 1) + 1 to 14 × L
  int bonusDataId = 0;

  static const FieldTable<DailyBonusData>& Fields() {
    static const FieldTable<DailyBonusData> table{{"id", &DailyBonusData::id},
                                                  {"bonusDataId", &DailyBonusData::bonusDataId}};
    return table;
  }
};

// One sector of a wheel. Several wheels share this row type, so a draw for one wheel must be given
// only the rows of its groupId.
struct RouletteData : ChooseData {
  int id = 0;
  int groupId = 0;         // the wheel it belongs to
  // Separate from the inherited ratio, which sets the odds in a weighted draw, so a sector can
  // look wider or narrower than its real chance.
  float showRatio = 0.0f;  // share of the wheel drawn for the sector
  int bonusDataId = 0;

  static const FieldTable<RouletteData>& Fields() {
    static const FieldTable<RouletteData> table(ChooseData::Fields(), {{"id", &RouletteData::id},
                                                                       {"groupId", &RouletteData::groupId},
                                                                       {"showRatio", &RouletteData::showRatio},
                                                                       {"bonusDataId", &RouletteData::bonusDataId}});
    return table;
  }
};

struct PlanterDiaryData : MasterRow {
  int id = 0;
  int level = 0;    // planter level at which the entry is written
  // Counted from 1, so a zero-based list of pictures is indexed with plantId − 1.
  int plantId = 0;  // 1-based plant picture
  int textId = 0;

  static const FieldTable<PlanterDiaryData>& Fields() {
    static const FieldTable<PlanterDiaryData> table{{"id", &PlanterDiaryData::id},
                                                    {"level", &PlanterDiaryData::level},
                                                    {"plantId", &PlanterDiaryData::plantId},
                                                    {"textId", &PlanterDiaryData::textId}};
    return table;
  }
};

// The setup of one quest: its conditions for play, its boss, and the equipment and companion
// levels that go with it.
struct QuestData : MasterRow {
  int id = 0;
  int nameId = 0;
  int explanationId = 0;
  int backgroundId = 0;
  int stage = 0;  // cleared-stage count needed to play it
  bool isInvisible = false;
  // Refers to another row's id, not to this quest, whose own number is id.
  int questId = 0;  // prerequisite quest; 0: none
  int costumeId = 0;
  int bossId = 0;
  // "5_3" stands for 5 × 10^3 = 5000, and "5" alone for 5. The row keeps the text as it is and has
  // no method that converts it.
  std::string bossHP;  // "M_E": M × 10^E; "M" alone: E = 0
  float bossSpeed = 1.0f;
  std::string miboPower;  // "M_E" like bossHP
  int miboCount = -1;
  float time = 0.0f;  // 0 or less: the normal boss battle time
  bool critical = false;
  // With "3,0,5,0,0" GetCompanionLevel(3) reads index 2 and gives 5, while ids 0 and 6 throw. The
  // default has five entries, so companions 1 to 5 all have a level, 0.
  std::string companionsLevel = "0,0,0,0,0";  // position = companion id − 1
  std::string reincarnationAccessoriesId;

  // The level at position id − 1 of companionsLevel; throws std::out_of_range for an id beyond the list.
  int GetCompanionLevel(int id) const;
  // Returns a new vector by value, in the order of the text and with repeated ids kept.
  std::vector<int> ReincarnationAccessoryIdArray() const;  // empty when none

  static const FieldTable<QuestData>& Fields() {
    // There is no base table to start from, as the row derives straight from MasterRow; each
    // column is listed here.
    static const FieldTable<QuestData> table{{"id", &QuestData::id},
                                             {"nameId", &QuestData::nameId},
                                             {"explanationId", &QuestData::explanationId},
                                             {"backgroundId", &QuestData::backgroundId},
                                             {"stage", &QuestData::stage},
                                             {"isInvisible", &QuestData::isInvisible},
                                             {"questId", &QuestData::questId},
                                             {"costumeId", &QuestData::costumeId},
                                             {"bossId", &QuestData::bossId},
                                             {"bossHP", &QuestData::bossHP},
                                             {"bossSpeed", &QuestData::bossSpeed},
                                             {"miboPower", &QuestData::miboPower},
                                             {"miboCount", &QuestData::miboCount},
                                             {"time", &QuestData::time},
                                             {"critical", &QuestData::critical},
                                             {"companionsLevel", &QuestData::companionsLevel},
                                             {"reincarnationAccessoriesId", &QuestData::reincarnationAccessoriesId}};
    return table;
  }
};

}  // namespace qv
