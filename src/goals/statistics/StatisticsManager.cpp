/*
 * Keeps lifetime totals in two places: sums wait in a pending map until UpdateStatistics merges
 * them into the save record, while maxima are written to the record at once. GetStatistics adds
 * both parts, so readers see the same total before and after a merge. The two ways should not be
 * mixed for one category, since a pending sum would be added on top of its maximum.
 */
#include "goals/statistics/StatisticsManager.h"

#include <chrono>

#include "core/save/GameData.h"
#include "core/save/GameDataManager.h"
#include "goals/achievements/AchievementManager.h"

namespace qv {

namespace {

// Whole counts are stored 0.4 above the count, so that rounding down after float sums never loses one.
constexpr float kWholeCountOffset = 0.4f;

}  // namespace

void StatisticsManager::Awake() { CheckInstance(); }

void StatisticsManager::AddStatistics(StatisticsCategory category, const InfiniteFloat& value) {
  const int key = static_cast<int>(category);
  InfiniteFloat& pending = statisticsDictionary[key];
  pending = pending + value;
  // Before the save is loaded the amount is only collected; the achievement check needs the saved
  // part of the total, so it waits for a later call.
  if (!GameDataManager::IsLoaded()) return;
  if (achievementManager) achievementManager->CheckAchievement(category, GetStatistics(category));
}

void StatisticsManager::ReplaceMaxStatistics(StatisticsCategory category, int value) {
  // Negative input becomes 0 before the cast, which would otherwise make it a huge unsigned
  // number. A value of 7 is kept as 7.4 and floors back to 7.
  ReplaceMaxStatistics(
      category, InfiniteFloat(static_cast<std::uint64_t>(value < 0 ? 0 : value)) + InfiniteFloat(kWholeCountOffset, 0));
}

void StatisticsManager::ReplaceMaxStatistics(StatisticsCategory category, const InfiniteFloat& value) {
  auto& saved = GameDataManager::GameData().statisticsDictionary;
  const int key = static_cast<int>(category);
  InfiniteFloat* kept = saved.Find(key);
  if (!kept) {
    saved.Add(key, value);
    return;
  }
  // An equal value is no new record: nothing is written and no achievement is checked.
  if (!(value > *kept)) return;
  *kept = value;
  if (achievementManager) achievementManager->CheckAchievement(category, value);
}

InfiniteFloat StatisticsManager::GetStatistics(StatisticsCategory category) const {
  const int key = static_cast<int>(category);
  const InfiniteFloat* saved = GameDataManager::GameData().statisticsDictionary.Find(key);
  const InfiniteFloat base = saved ? *saved : InfiniteFloat();
  const auto pending = statisticsDictionary.find(key);
  return pending == statisticsDictionary.end() ? base : base + pending->second;
}

void StatisticsManager::UpdateStatistics() {
  auto& saved = GameDataManager::GameData().statisticsDictionary;
  for (const auto& [key, pending] : statisticsDictionary) {
    if (InfiniteFloat* total = saved.Find(key))
      *total = *total + pending;
    else
      saved.Add(key, pending);
  }
  // Must follow the merge, or the next one would add the same sums again. With 10 saved and 3
  // pending the total is 13 on both sides of this call.
  statisticsDictionary.clear();
}

float StatisticsManager::SecondsBetween(std::int64_t packedFrom, std::int64_t packedTo) {
  const auto from = PackedDateTime::ToUtc(packedFrom), to = PackedDateTime::ToUtc(packedTo);
  if (to <= from) return 0;
  return std::chrono::duration<float>(to - from).count();
}

float StatisticsManager::SecondsSinceBeginPlay() {
  return SecondsBetween(GameDataManager::GameData().beginPlayTime, PackedDateTime::Now());
}

}  // namespace qv
