#pragma once
// One operation per analytics event of the game. Each clears the shared parameter list, adds its parameters in
// order and sends one custom event to the analytics service; what the service answers changes nothing.
//
// Numbers that would spread too widely (gem counts, play days) are sent as bucket numbers: i + 1 for the first
// bound b[i] above the number, else the number of bounds.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/device/SimpleDeviceOrientation.h"
#include "core/save/DataWarnings.h"
#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "core/time/TimeValidationResult.h"
#include "platform/services/Analytics.h"

namespace qv {

struct AnalyticsManager {
  static constexpr std::array<int, 4> specificNewStageArray{50, 100, 200, 300};
  static constexpr int bonusCountUpper = 100;
  static constexpr std::array<int, 20> GameMoneyCountMapping{0,  1,   2,   3,   5,   8,   12,   20,   30,   50,
                                                             80, 120, 200, 300, 500, 800, 1200, 2000, 3000, 5000};
  static constexpr std::array<int, 19> PlayTimeMapping{0,  1,  2,  3,  5,  7,   10,  14,  17, 21,
                                                       30, 40, 60, 75, 90, 120, 200, 300, 400};

  static int Bucket(std::int64_t number, std::span<const int> bounds);
  static int GameMoneyCountBucket(std::int64_t gems) { return Bucket(gems, GameMoneyCountMapping); }
  static int PlayDayBucket(std::int64_t days) { return Bucket(days, PlayTimeMapping); }
  // Whole days from the record's beginPlayTime to now (UTC).
  static std::int64_t PlayDays(const GameData& gameData);

  static void Initialize();
  static void NewStage(const GameData& gameData, int stage);
  static void SpecificNewStage(const GameData& gameData, int stage);
  static void DeviceOrientation(SimpleDeviceOrientation orientation);
  static void Retreat(const GameData& gameData, int stage);
  static void Defeat(const GameData& gameData, int stage);
  static void Reincarnation(const GameData& gameData);
  static void ReincarnationGacha(const GameData& gameData, int ownGameMoney, int count);
  static void CostumeGacha(const GameData& gameData, int ownGameMoney, int count, bool useTicket);
  static void Share(std::string_view snsName);
  static void ReviewTransition(bool transition);
  static void DeveloperStore(const GameData& gameData);
  static void Purchase(const GameData& gameData, std::string_view productName);
  static void PurchaseSpecialItem(const GameData& gameData, int stage, std::string_view productName);
  // The count sent is the record's dailyBonusCount (101 when above 100); `count` is not used.
  static void DailyBonus(const GameData& gameData, int count);
  static void TimeValidate(const GameData& gameData, TimeValidationResult result);
  static void UseBomb(const GameData& gameData, int ownCount);
  // Logs "Load Worning :" with the joined state names and sends them.
  template <class States>
  static void DataLoadWarning(const States& loadStateArray) {
    std::string joined;
    for (const auto& state : loadStateArray) {
      if (!joined.empty()) joined += '_';
      joined += DataWarnings::StateName(state);
    }
    DataLoadWarningJoined(joined);
  }
  static void DataLoadWarningJoined(std::string_view joinedStates);
  static void DataSaveWarning(std::string_view position, GameDataManager::SaveState saveState);
  static void ShowAd(std::string_view adType);

  // The sender the core's save warnings get at start-up: the event as it is, without logging it again.
  static void SendDataWarning(const DataWarningEvent& event);

  // The service the events go to (the shared one unless set; null restores it), and the UTC clock of the play
  // days (packed date-time; empty restores the system clock). Each returns what it replaced.
  static platform::Analytics* SetService(platform::Analytics* service);
  static std::function<std::int64_t()> SetClock(std::function<std::int64_t()> nowPacked);

  // The parameters of the last event, as the shared list holds them.
  static const std::vector<std::pair<std::string, platform::AnalyticsValue>>& Parameters();
};

}  // namespace qv
