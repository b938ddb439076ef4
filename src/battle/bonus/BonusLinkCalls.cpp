/*
 * Each function sends one reward, or one question about the battle, to the scene part that the
 * context holds, checking the context and the part before every call. When either is null it falls
 * back to the save record, the wallet, a log line or a neutral value, so rewards can be granted
 * without a full battle scene. Nothing is kept between calls, and the fallbacks change the save
 * record in memory without saving it; that is left to the caller.
 */
#include "battle/bonus/BonusLinkCalls.h"

#include <algorithm>
#include <utility>

#include "battle/BattleStatistics.h"
#include "battle/GameManager.h"
#include "battle/bomb/BombManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/points/PointEffectManager.h"
#include "battle/stage/StageManager.h"
#include "core/save/GameDataManager.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "growth/costume/CostumeManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "platform/io/Log.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv::BonusLinkCalls {

int StageCount(const MainBattle* battle) {
  if (battle && battle->stage) return battle->stage->StageCount();
  // The floor of 1 covers a record whose stageCount is zero or negative, and an unloaded record
  // also gives 1.
  return GameDataManager::IsLoaded() ? std::max(1, GameDataManager::GameData().stageCount) : 1;
}

InfiniteFloat CompanionsPower(const MainBattle* battle) {
  return battle && battle->companions ? battle->companions->GetCompanionsPowerExcludingActiveSkill()
                                      : InfiniteFloat::Zero();
}

void AddPointEffect(const MainBattle* battle, platform::Vector3 position, const InfiniteFloat& points,
                    int maxEffectCount) {
  // The fallback ends in AddPoint, which drops the points when the context has no point counter
  // either.
  if (battle && battle->pointEffects)
    battle->pointEffects->AddPoint(position, points, maxEffectCount, false);
  else
    AddPoint(battle, points);
}

void AddPoint(const MainBattle* battle, const InfiniteFloat& points) {
  if (battle && battle->points) battle->points->AddPoint(points);
}

void AddBomb(const MainBattle* battle, int count, int bonusDataId) {
  if (battle && battle->bomb)
    battle->bomb->AddBomb(count);
  else
    platform::Log::Info("No bomb stock in this scene: {} bombs of the bonus {} are not added", count, bonusDataId);
}

void AddCostumeTicket(const MainBattle* battle, int count) {
  // The fallback adds to the record directly, so no counter display is refreshed.
  if (battle && battle->costumeTickets)
    battle->costumeTickets->AddCount(count);
  else
    GameDataManager::GameData().costumeTicketCount += count;
}

void AddCostume(const MainBattle* battle, const CostumeData& row, const char* part) {
  if (battle && battle->costumes) {
    battle->costumes->AddCostume(row, false);
    return;
  }
  auto& levels = GameDataManager::GameData().costumeLevelDictionary;
  // A new piece starts at level 1. An owned one climbs by one up to maxLevel: with maxLevel 5,
  // level 4 becomes 5, and a further copy leaves it at 5.
  if (!levels.Contains(row.id))
    levels.Set(row.id, 1);
  else if (int& level = levels[row.id]; level < row.maxLevel)
    ++level;
  platform::Log::Info("No costume manager in this scene: the {} {} goes straight into the save record", part, row.id);
}

void ChargeGameMoney(const MainBattle* battle, int count) {
  if (battle && battle->gems)
    battle->gems->Charge(count);
  else
    GameMoneyWalletManager::Charge(count);
}

void AddStatistics(const MainBattle* battle, StatisticsCategory category) {
  CountStatistic(battle, category, InfiniteFloat::One());
}

}  // namespace qv::BonusLinkCalls
