#pragma once
// The achievements of the main scene: each row of the achievement sheet is a threshold on a lifetime statistic,
// and the rows of one category are the ranks of its ladder. A reached rank whose reward is not taken lights the
// driver's badge; a reward taken is recorded in the save record's taken list and saved at once.

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/GoalRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

class SpreadsheetDataManager;
struct BonusData;

// What the achievements ask of the main scene around them; the scene fills them.
struct AchievementLinks {
  // The driver's achievement badge; empty: there is no driver.
  std::function<void()> setNotification;
  std::function<void()> resetNotification;
  // Hands the reward row to the bonus presenter; empty: a log line.
  std::function<void(int bonusDataId)> bonusPresent;
  // Writes the save record (the driver's non-periodic save); empty: the save record is written directly.
  std::function<void()> saveData;
};

class AchievementManager : public SceneSingleton<AchievementManager> {
 public:
  SpreadsheetDataManager* spreadsheetDataManager = nullptr;
  AchievementLinks links;

  void Awake() override;

  // The category's total has become `value`: lights the badge when the first rank not taken is reached.
  void CheckAchievement(StatisticsCategory category, const InfiniteFloat& value);
  // Whether any rank not taken is reached.
  bool CheckHasCompleted();
  // Takes the reward of the row: recorded as taken and handed over in one step, then saved. A row taken before,
  // an unknown row and a row without its reward row grant nothing.
  void ReceiveBonus(int id);

  // The rows whose reward row exists, in sheet order (the others are logged and left out); read once.
  const std::vector<std::shared_ptr<const AchievementData>>& Rows();
  std::shared_ptr<const BonusData> FindBonus(int bonusDataId);
  static bool IsReceived(int id);
  // The total a row of the category is measured against: the seconds since the first start for the play time,
  // else the statistic (saved plus pending).
  static InfiniteFloat CurrentValue(StatisticsCategory category);

 private:
  SpreadsheetDataManager& Sheets();
  std::optional<std::vector<std::shared_ptr<const AchievementData>>> rows_;
};

}  // namespace qv
