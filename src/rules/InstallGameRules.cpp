/*
 * Wraps GameLogic's reincarnation and stage-skip functions in lambdas and passes them on as one
 * ReincarnationFormulas object, then registers the check that decides whether a companion's
 * evolution row is met.
 */
#include "rules/InstallGameRules.h"

#include "core/save/GameDataManager.h"
#include "core/save/ReincarnationRules.h"
#include "rules/GameLogic.h"

namespace qv {

void InstallGameRules() {
  ReincarnationFormulas formulas;
  formulas.ReincarnationAccessoryGachaCost = [](int count) {
    return GameLogic::ReincarnationAccessoryGachaCost(count);
  };
  formulas.ReincarnationAccessoryCost = [](int id, float lvUpRate, float lvMagnification, int level, int upCount) {
    return GameLogic::ReincarnationAccessoryCost(id, lvUpRate, lvMagnification, level, upCount);
  };
  formulas.StageSkipCount = [] { return GameLogic::StageSkipCount(); };
  // Calls the three-argument StageSkipCount; the lambda above calls the overload without
  // arguments, so the argument list alone tells them apart.
  formulas.StageSkipCountByUpgrade = [](int stage, int clearedStageCount, int skipLevel) {
    return GameLogic::StageSkipCount(stage, clearedStageCount, skipLevel);
  };
  formulas.SkipPointAfterReincarnationCount = [](int stage) {
    return GameLogic::SkipPointAfterReincarnationCount(stage);
  };
  formulas.PointAfterReincarnationCount = [] { return GameLogic::PointAfterReincarnationCount(); };
  formulas.ReincarnationPoint = [](int stage, int dailyBonusCount) {
    return GameLogic::ReincarnationPoint(stage, dailyBonusCount);
  };
  ReincarnationFormulas::Install(std::move(formulas));

  // The dictionary is fetched inside the lambda, so a check uses the levels held at that moment,
  // not those present at installation.
  GameLogic::SetEvolutionConditionCheck([](const CompanionEvolutionData& row) {
    return row.CheckConditions(GameDataManager::GameData().reincarnationAccessoryLevelDictionary);
  });
}

}  // namespace qv
