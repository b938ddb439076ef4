/*
 * Turns the receipt count into a reward row, records the receipt, then hands out the reward and
 * the extras. Run does the lookup and the first save at once; the afterPresent closure does the
 * rest when the presenter calls it, or directly when there is no row or no presenter. Each
 * callback may be left empty.
 */
#include "goals/dailybonus/DailyBonusReceipt.h"

#include <optional>

#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/types/Const.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "goals/dailybonus/DailyBonusCalendar.h"
#include "platform/io/Log.h"
#include "rules/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

namespace {

void RunIfSet(const std::function<void()>& action) {
  if (action) action();
}

std::optional<int> RewardOf(int count, SpreadsheetDataManager& sheets) {
  try {
    auto rows = sheets.GetBaseDataList<DailyBonusData>(Const::DailyBonusDataSheet);
    // RowIndex gives no index when the sheet has no row for this count, and only then is the error
    // below reached.
    if (auto index = DailyBonusCalendar::RowIndex(count, rows.size())) return rows[*index]->bonusDataId;
    platform::Log::Error(
        "The daily-bonus sheet has {} rows, too few for the bonus after {} receipts; nothing is "
        "granted",
        rows.size(), count);
  } catch (const std::exception& e) {
    platform::Log::Error("The daily-bonus sheet could not be read, nothing is granted: {}", e.what());
  }
  // A missing row and a failed read end alike, so the caller needs one check and the receipt goes
  // on without a reward.
  return std::nullopt;
}

// The accessories' extras; the gems go to the wallet.
void GrantExtras(const std::function<void()>& dailyBonusAutoTap) {
  if (int gems = GameLogic::AddDailyBonusGameMoney(); gems > 0) {
    if (GameMoneyManager::ExistsInstance())
      GameMoneyManager::Instance()->Charge(gems);
    else
      GameMoneyWalletManager::Charge(gems);
  }
  if (InfiniteFloat rp = GameLogic::AddDailyBonusReincarnationPoint(); rp > InfiniteFloat::Zero()) {
    if (ReincarnationPointManager::ExistsInstance()) ReincarnationPointManager::Instance()->AddPoint(rp, true);
  }
  if (InfiniteFloat points = GameLogic::AddDailyBonusPoint(); points > InfiniteFloat::Zero()) {
    if (PointManager::ExistsInstance()) PointManager::Instance()->AddPoint(points);
  }
  if (GameLogic::AddDailyBonusAutoTap() > 0) RunIfSet(dailyBonusAutoTap);
}

}  // namespace

void DailyBonusReceipt::Run() const { Run(GameDataManager::GameData(), GameDataManager::Sheets()); }

void DailyBonusReceipt::Run(GameData& gameData, SpreadsheetDataManager& sheets) const {
  // Must come before the increment: the first receipt looks up its row with count 0 and leaves the
  // count at 1.
  const std::optional<int> bonusDataId = RewardOf(gameData.dailyBonusCount, sheets);
  gameData.dailyBonusCount += 1;
  gameData.lastDailyBonusTime = PackedDateTime::Now();
  RunIfSet(saveData);
  platform::Log::Info("The daily bonus was received and saved ({} so far)", gameData.dailyBonusCount);
  // The receipt is captured as a copy, so the closure may outlive this object. The game data is
  // captured by reference and must still exist when the presenter calls back.
  auto afterPresent = [receipt = *this, &gameData] {
    GrantExtras(receipt.dailyBonusAutoTap);
    // The first save came before the extras, so this second one is what records them.
    RunIfSet(receipt.saveData);
    AnalyticsManager::DailyBonus(gameData, gameData.dailyBonusCount);
    RunIfSet(receipt.finished);
  };
  if (bonusDataId && bonusPresent)
    bonusPresent(*bonusDataId, afterPresent);
  else
    afterPresent();
}

}  // namespace qv
