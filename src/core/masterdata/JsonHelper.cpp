/*
 * Maps a row class's name to a parser for its sheets, and turns JSON text into shared row objects
 * through that parser. The table is filled on first use and lives until the program exits. Lookup
 * and registration both go through it, and parsing by name is a lookup followed by parsing with
 * the type that was found.
 */
#include "core/masterdata/JsonHelper.h"

#include <map>

#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CompanionRows.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/EnemyRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/LanguageRows.h"
#include "core/masterdata/StageRows.h"

namespace qv::JsonHelper {

namespace {

// The static is built on the first call, so code that runs during static initialisation elsewhere
// can already register or look up a class. std::less<> lets find() take a string_view without
// building a std::string.
std::map<std::string, RowType, std::less<>>& Registry() {
  static std::map<std::string, RowType, std::less<>> registry = [] {
    std::map<std::string, RowType, std::less<>> types;
    const auto add = [&](RowType type) { types.insert_or_assign(type.name, std::move(type)); };
    add(MakeRowType<CutInTitleData>("CutInTitleData"));
    add(MakeRowType<CutInData>("CutInData"));
    add(MakeRowType<QuestCutInData>("QuestCutInData"));
    add(MakeRowType<CharacterData>("CharacterData"));
    add(MakeRowType<CostumeData>("CostumeData"));
    add(MakeRowType<RecommendCostumeData>("RecommendCostumeData"));
    add(MakeRowType<CompanionData>("CompanionData"));
    add(MakeRowType<CompanionEvolutionData>("CompanionEvolutionData"));
    add(MakeRowType<CompanionSkillData>("CompanionSkillData"));
    add(MakeRowType<ReincarnationAccessoryData>("ReincarnationAccessoryData"));
    add(MakeRowType<EnemyData>("EnemyData"));
    add(MakeRowType<SubEnemyData>("SubEnemyData"));
    add(MakeRowType<BossData>("BossData"));
    add(MakeRowType<BackgroundData>("BackgroundData"));
    add(MakeRowType<AreaData>("AreaData"));
    add(MakeRowType<StageData>("StageData"));
    add(MakeRowType<StageEnemyData>("StageEnemyData"));
    add(MakeRowType<MissionData>("MissionData"));
    add(MakeRowType<AchievementData>("AchievementData"));
    add(MakeRowType<RegularlyBonusData>("RegularlyBonusData"));
    add(MakeRowType<DailyBonusData>("DailyBonusData"));
    add(MakeRowType<BonusData>("BonusData"));
    add(MakeRowType<CriticalData>("CriticalData"));
    add(MakeRowType<RouletteData>("RouletteData"));
    add(MakeRowType<PlanterDiaryData>("PlanterDiaryData"));
    add(MakeRowType<QuestData>("QuestData"));
    add(MakeRowType<LanguageData>("LanguageData"));
    add(MakeRowType<NecoLanguageData>("NecoLanguageData"));
    return types;
  }();
  return registry;
}

}  // namespace

// The pointer refers to the map's own node, so adding other names leaves it valid. Registering the
// same name again overwrites the object it points to.
const RowType* FindRowType(std::string_view name) {
  auto& registry = Registry();
  const auto found = registry.find(name);
  return found == registry.end() ? nullptr : &found->second;
}

void RegisterRowType(RowType type) {
  // The key is a separate copy, so moving `type` into the map cannot empty it.
  std::string name = type.name;
  Registry().insert_or_assign(std::move(name), std::move(type));
}

RowList GetJsonArray(std::string_view json, const RowType& type) { return type.parse(nlohmann::json::parse(json)); }

RowList GetJsonArray(std::string_view json, std::string_view typeName) {
  // The name is resolved before the text is parsed, so an unknown class is reported even when the
  // text is not JSON.
  const RowType* type = FindRowType(typeName);
  if (!type) throw JsonFieldError("no row class named \"" + std::string(typeName) + "\"");
  return GetJsonArray(json, *type);
}

}  // namespace qv::JsonHelper
