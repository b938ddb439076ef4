/*
 * Takes one purchase from check to write. Both refusals come before the first change, so a refused
 * purchase leaves the recorded times, the bonus and the points as they were.
 */
#include "goals/planter/PlanterPurchase.h"

#include "core/save/GameDataManager.h"
#include "goals/planter/PlanterRules.h"
#include "platform/io/Log.h"
#include "rules/GameLogic.h"

namespace qv::PlanterPurchase {

bool BuyLevel(GameData& gameData, ReincarnationPointManager& points, std::int64_t now,
              const std::function<void()>& save) {
  const int level = gameData.PlanterLevel();
  if (level < 1) return false;
  // Worked out before the new time is pushed, so it is the price of the level being left, and the
  // same value is checked and later taken.
  const InfiniteFloat price = GameLogic::ReincarnationPlantCost(level);
  if (!PlanterRules::IsAffordable(price, points.OwnPoint())) return false;
  gameData.planterLevelUpTimeList.push_back(now);
  RegisterBonus(gameData);
  points.SubPoint(price);
  platform::Log::Info("The planter grew to level {}", gameData.PlanterLevel());
  if (save) {
    save();
  } else {
    // Without a save from the caller, the points left are copied into the record first; otherwise
    // the new level would be written beside the old points.
    gameData.reincarnationPoint = points.OwnPoint();
    GameDataManager::SaveGameData();
  }
  return true;
}

void RegisterBonus(const GameData& gameData) {
  if (gameData.PlanterLevel() < 1) return;
  GameLogic::PowerUp(PowerUpExecutor::Planter, 1, PowerUpState::Overwrite, PowerUpCategory::AllPower,
                     GameLogic::ReincarnationPlantBonus(gameData.PlanterLevel()));
}

}  // namespace qv::PlanterPurchase
