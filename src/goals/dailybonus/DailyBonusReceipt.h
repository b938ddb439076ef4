#pragma once
// The receipt of a daily bonus, run once when the receiving calendar has closed.
//
// In this order, so that a crash at any point grants nothing twice: the row is taken from the count before the
// receipt; the count and the receipt's date go into the save record and are saved; then the reward goes to the
// bonus presenter and, once it has been presented, the accessories' extras are credited and the record saved
// again; the analytics event comes last. A missing row or a reward the presenter refuses is logged and the receipt
// still ends (extras, count, date).

#include <functional>

namespace qv {

class GameData;
class SpreadsheetDataManager;

struct DailyBonusReceipt {
  using Action = std::function<void()>;
  // Hands a reward row to the bonus presenter; `presented` runs when it is done (also after a refusal).
  std::function<void(int bonusDataId, Action presented)> bonusPresent;
  Action saveData;           // the scene's SaveData(false)
  Action dailyBonusAutoTap;  // starts the daily auto-tap (the extra's seconds come from the rules)
  Action finished;           // the driver's flag that a daily bonus is being shown is cleared

  // Receives the bonus due after `gameData.dailyBonusCount` receipts; the rows come from `sheets`.
  void Run(GameData& gameData, SpreadsheetDataManager& sheets) const;
  // The same on the game's save record and master data.
  void Run() const;
};

}  // namespace qv
