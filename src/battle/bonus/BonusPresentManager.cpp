/*
 * Turns a bonus row into its effect: the row is checked against the bounds, switched on its
 * category and passed to the scene through BonusLinkCalls, to the power-up registry or to the
 * roulette dialog. The callback runs once the row is dealt with, which for the roulette means
 * after its answer has been settled and saved. Timed power-ups are the only state kept:
 * timedBonuses holds the end time and pending removal of each running category, and GrantTimed and
 * EndTimed keep it in step with the registry.
 */
#include "battle/bonus/BonusPresentManager.h"

#include <exception>
#include <utility>

#include "battle/GameManager.h"
#include "battle/bonus/BonusLinkCalls.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/roulette/RouletteDialogManager.h"
#include "platform/io/Log.h"
#include "platform/scene/Time.h"
#include "rules/BonusFormulas.h"
#include "rules/BonusPresentCategoryExtension.h"
#include "rules/PowerUpRegistry.h"

namespace qv {

using Timers = SceneTimerExtensions;
using namespace BonusPresentRules;

namespace {

// An empty callback is allowed, as the overload without one passes {}.
void Run(const std::function<void()>& action) {
  if (action) action();
}

// The registry's category and magnification of a timed bonus.
std::pair<PowerUpCategory, float> TimedPowerUp(BonusPresentCategory category) {
  // The magnification is fixed per category; the row's value sets only how long the bonus lasts.
  // Of the categories GrantTimed receives, CompanionAttackSpeed is the one that lands in the
  // default branch.
  switch (category) {
    case BonusPresentCategory::PointUp:
      return {PowerUpCategory::AllPoint, 2.0f};
    case BonusPresentCategory::PlayerPower:
      return {PowerUpCategory::PlayerPower, 2.0f};
    case BonusPresentCategory::Critical:
      return {PowerUpCategory::Critical, 0.1f};
    default:
      return {PowerUpCategory::CompanionsAttackSpeed, -0.5f};
  }
}

}  // namespace

void BonusPresentManager::Awake() { CheckInstance(); }

void BonusPresentManager::OnDestroy() {
  // The removal routines capture this, so they are stopped before the map that holds their handles
  // is cleared.
  for (auto& [category, timed] : timedBonuses) Timers::SafeStopRoutine(timed.removal);
  timedBonuses.clear();
  SceneSingleton<BonusPresentManager>::OnDestroy();
}

void BonusPresentManager::BonusPresent(const BonusData& bonusData) { BonusPresent(bonusData, {}); }

void BonusPresentManager::BonusPresent(int bonusDataId, Action callback) {
  try {
    for (const auto& row : GameDataManager::Sheets().GetBaseDataList<BonusData>(Const::BonusDataSheet)) {
      if (row->id != bonusDataId) continue;
      // The grant takes over the callback and completes it, so the method returns here instead of
      // going on to the Run below.
      BonusPresent(*row, std::move(callback));
      return;
    }
    platform::Log::Error("The bonus {} is not in the bonus sheet; nothing is granted", bonusDataId);
  } catch (const std::exception& e) {
    platform::Log::Error("The bonus sheet could not be read, the bonus {} is not granted: {}", bonusDataId, e.what());
  }
  Run(callback);
}

void BonusPresentManager::BonusPresent(const BonusData& bonusData, Action callback) {
  const BonusPresentCategory category = bonusData.GetBonusPresentCategory();
  // The check comes before the count is derived and before any effect, so a rejected row changes
  // nothing.
  if (!Accepts(category, bonusData.value)) {
    platform::Log::Error("The bonus {} (category {}, value {}) is out of bounds; nothing is granted", bonusData.id,
                         bonusData.category, bonusData.value);
    Run(callback);
    return;
  }
  // One count serves gems, bombs and tickets as an amount, and the roulette as the number of its
  // group.
  const int count = BonusCount(bonusData.value);
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPoints:
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification: {
      // The amount depends on the stage at the moment of granting, so the same row can pay
      // differently at another stage.
      const InfiniteFloat points =
          ImmediatelyEarnedPoints(category, BonusLinkCalls::StageCount(battle.get()), bonusData.value);
      BonusLinkCalls::AddPoint(battle.get(), points);
      break;
    }
    case BonusPresentCategory::PointUp:
    case BonusPresentCategory::PlayerPower:
    case BonusPresentCategory::Critical:
    case BonusPresentCategory::CompanionAttackSpeed:
      GrantTimed(category, bonusData.value);
      break;
    case BonusPresentCategory::GameMoney:
    case BonusPresentCategory::RouletteMiss:
      ChargeGameMoney(count);
      break;
    case BonusPresentCategory::Bomb:
      BonusLinkCalls::AddBomb(battle.get(), count, bonusData.id);
      break;
    case BonusPresentCategory::CostumeTicket:
      BonusLinkCalls::AddCostumeTicket(battle.get(), count);
      break;
    case BonusPresentCategory::RouletteChance: {
      // The answer arrives after this method has returned, so the manager is held through a Ref
      // and tested. If it is gone, nothing is settled, but the caller's callback still runs.
      auto self = platform::Ref<BonusPresentManager>(this);
      // The outcome goes into the save record and is saved before anyone hears of it: a crash after the answer
      // neither loses it nor gives it again.
      auto answered = [self, callback](const BonusData& result, const RouletteCostumes& costumes) {
        if (self) {
          self->RouletteResult(result, costumes);
          self->SaveData();
        }
        Run(callback);
      };
      platform::Log::Info("The roulette of group {} opens for the bonus {}", count, bonusData.id);
      RouletteDialogManager::ShowDialog(count, std::move(answered));
      // A return rather than a break: the callback now belongs to the answer, and the Run below
      // would complete the bonus while the wheel is still open.
      return;
    }
    default:
      break;
  }
  Run(callback);
}

// Settles what the roulette drew. Points, gems and a miss go back through BonusPresent without a
// callback, because the roulette's answer handler runs the caller's own after saving.
// RouletteChance is not among them, so a drawn row can't open a second roulette from here.
void BonusPresentManager::RouletteResult(const BonusData& bonusData, const RouletteCostumes& costumes) {
  const BonusPresentCategory category = bonusData.GetBonusPresentCategory();
  switch (category) {
    case BonusPresentCategory::ImmediatelyEarnPointsExcludingMagnification:
    case BonusPresentCategory::GameMoney:
    case BonusPresentCategory::RouletteMiss:
      BonusPresent(bonusData);
      return;
    default:
      break;
  }
  // Items 1 and 3 go into the settlement, while items 2 and 4 are the headgear and costume rows.
  // One draw can add both pieces and still pay gems, so the three results are tested
  // independently.
  const RouletteSettlement settlement = SettleRouletteCostumes(category, costumes.Item1(), costumes.Item3());
  auto add = [this](const std::shared_ptr<const CostumeData>& row, const char* part) {
    if (row)
      BonusLinkCalls::AddCostume(battle.get(), *row, part);
    else
      platform::Log::Error("The roulette named a new {} without its row; nothing is added", part);
  };
  if (settlement.addHeadgear) add(costumes.Item2(), "headgear");
  if (settlement.addCostume) add(costumes.Item4(), "costume");
  if (settlement.gameMoney > 0) ChargeGameMoney(settlement.gameMoney);
}

// The false is passed on to the driver's own save; the save record is written directly only when
// there is no driver.
void BonusPresentManager::SaveData() {
  if (battle && battle->driver)
    battle->driver->SaveData(false);
  else
    GameDataManager::SaveGameData();
}

std::optional<float> BonusPresentManager::TimedBonusEnd(BonusPresentCategory category) const {
  auto it = timedBonuses.find(category);
  if (it == timedBonuses.end()) return std::nullopt;
  return it->second.endTime;
}

void BonusPresentManager::GrantTimed(BonusPresentCategory category, float value) {
  auto [powerUpCategory, magnification] = TimedPowerUp(category);
  // The registry entry is written before the end times are compared, so even a grant that doesn't
  // extend the bonus writes it again. The magnification is the same for each grant of a category,
  // so repeated grants don't stack.
  GameLogic::PowerUp(PowerUpExecutor::BonusPresent, PowerUpExecutorId, PowerUpState::Overwrite, powerUpCategory,
                     magnification);
  const float now = platform::Time::time();
  const float end = now + GameLogic::BonusEffectiveTime(value);
  // Suppose a bonus ends at 100 and is granted again at 50. With 30 effective seconds the new end
  // is 80 and the method returns; with 60 it is 110, and the old removal is replaced.
  auto running = timedBonuses.find(category);
  // A bonus that already runs longer keeps its own end.
  if (running != timedBonuses.end() && running->second.endTime >= end) return;
  // Left running, the old removal would call EndTimed at the earlier end and take the extended
  // bonus away too soon.
  if (running != timedBonuses.end()) Timers::SafeStopRoutine(running->second.removal);
  TimedBonus& timed = timedBonuses[category];
  timed.endTime = end;
  timed.removal = Timers::CallWaitForSeconds(this, end - now, [this, category] { EndTimed(category); });
}

// Drops the entry and takes down the power-up under the same executor, id and category that
// GrantTimed registered. After this TimedBonusEnd reports none, and the next grant starts afresh.
void BonusPresentManager::EndTimed(BonusPresentCategory category) {
  timedBonuses.erase(category);
  GameLogic::PowerDown(PowerUpExecutor::BonusPresent, PowerUpExecutorId, TimedPowerUp(category).first);
}

void BonusPresentManager::ChargeGameMoney(int count) { BonusLinkCalls::ChargeGameMoney(battle.get(), count); }

}  // namespace qv
