#pragma once
// The lifetime statistics of the main scene. Sums are collected here and merged into the save record's totals at
// the flushes (any save but the periodic one, and before the statistics and achievement dialogs open); maxima go
// straight into the save record. Every raised total is offered to the achievements.

#include <cstdint>
#include <map>

#include "core/extensions/SceneSingleton.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/save/ReincarnationRules.h"
#include "core/types/StatisticsCategory.h"
#include "platform/scene/Ref.h"

namespace qv {

class AchievementManager;

class StatisticsManager : public SceneSingleton<StatisticsManager>, public StatisticsRecorder {
 public:
  // The achievement manager of the same scene, set by the scene.
  platform::Ref<AchievementManager> achievementManager;

  void Awake() override;

  using StatisticsRecorder::AddStatistics;
  void AddStatistics(StatisticsCategory category, const InfiniteFloat& value) override;
  // A whole maximum: kept as value + 0.4, as the whole counts are stored.
  void ReplaceMaxStatistics(StatisticsCategory category, int value);
  void ReplaceMaxStatistics(StatisticsCategory category, const InfiniteFloat& value);

  // Saved plus pending.
  InfiniteFloat GetStatistics(StatisticsCategory category) const;
  InfiniteFloat GetStatistics(int category) const { return GetStatistics(static_cast<StatisticsCategory>(category)); }
  int GetStatisticsInt(StatisticsCategory category) const { return GetStatistics(category).FloorToInt(); }
  int GetStatisticsInt(int category) const { return GetStatistics(category).FloorToInt(); }

  // Merges the pending sums into the save record's totals.
  void UpdateStatistics();
  const std::map<int, InfiniteFloat>& Pending() const { return statisticsDictionary; }

  // Seconds from the save record's first start to now; a clock set behind the first start counts none.
  static float SecondsSinceBeginPlay();
  static float SecondsBetween(std::int64_t packedFrom, std::int64_t packedTo);

 private:
  std::map<int, InfiniteFloat> statisticsDictionary;
};

}  // namespace qv
