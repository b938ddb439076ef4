#pragma once
// What the main scene's driver asks of the battle's other managers (stage, enemies, hero, background, cut-ins,
// skills, companions, accessories, special items, the bonus presenter) and of the goals (statistics,
// achievements, missions, tutorial): one slot per call, named after it. Each manager fills its slots when the
// main scene is built; an empty slot keeps the opening sequence moving (ready = true, counts from the save
// record, actions do nothing).

#include <functional>
#include <memory>
#include <vector>

#include "core/numbers/InfiniteFloat.h"
#include "core/time/TimeValidationResult.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

class TimeValidateCoroutine;

struct MainSceneLinks {
  using Action = std::function<void()>;
  // Hero (Player).
  std::function<bool()> isPlayerReady;
  std::function<bool()> isPlayerDead;
  Action playerReincarnation;

  // Stage.
  Action beginStage;

  // Special items: their timers written before a save.
  Action specialItemInterruption;

  // Offline credit.
  Action comeback;

  // Dialogs of the menu and of the opening; empty: the dialog's scene (its placeholder until it is built).
  Action openShop, openVersionUp;
  // The purchase information dialog with the UI texts of its title and body (empty: the dialog itself).
  std::function<void(int titleTextId, int bodyTextId)> openPurchaseInformation;

  // Outside checks: the network-time check (empty: the time validator of the persistent object, else Success).
  std::function<std::shared_ptr<TimeValidateCoroutine>(std::function<void(TimeValidationResult)>)> timeValidation;
};

}  // namespace qv
