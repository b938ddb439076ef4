#pragma once
// The one road by which a reward row reaches the player: missions, achievements, the daily and regular bonuses,
// gifts and the roulette hand their BonusData rows here. A row grants points, a timed power-up, gems, bombs or
// costume tickets, or opens the roulette and settles what it drew.
//
// A row the presenter cannot grant (its category or value out of bounds) is logged and still completes, so no
// caller waits for it forever. A timed power-up granted again while it runs lasts until the later of the two
// ends.

#include <functional>
#include <map>
#include <memory>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/BonusRows.h"
#include "growth/costume/CostumesChooseData.h"
#include "platform/scene/Routine.h"

namespace qv {

class BonusPresentManager : public SceneSingleton<BonusPresentManager> {
 public:
  using Action = std::function<void()>;

  // The executor id of every timed power-up of a bonus.
  static constexpr int PowerUpExecutorId = 1;

  // The main scene's context (bound when the scene is built).
  std::shared_ptr<MainBattle> battle;

  void Awake() override;
  void OnDestroy() override;

  void BonusPresent(const BonusData& bonusData);
  // Grants the row, then calls `callback` (for a timed power-up at once; for the roulette once it has answered).
  void BonusPresent(const BonusData& bonusData, Action callback);
  // The row of the bonus sheet with that id, granted; a missing row is logged and completes at once.
  void BonusPresent(int bonusDataId, Action callback);
  void RouletteResult(const BonusData& bonusData, const RouletteCostumes& costumes);

  // The game time (scaled seconds) at which the timed power-up of a category ends; none when it is not running.
  std::optional<float> TimedBonusEnd(BonusPresentCategory category) const;

 private:
  struct TimedBonus {
    float endTime = 0;
    platform::RoutineHandle removal;
  };
  // The save of the scene's driver, or the save record's own without one.
  void SaveData();
  void GrantTimed(BonusPresentCategory category, float value);
  void EndTimed(BonusPresentCategory category);
  void ChargeGameMoney(int count);

  std::map<BonusPresentCategory, TimedBonus> timedBonuses;
};

}  // namespace qv
