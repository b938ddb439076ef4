#pragma once
// What the save record needs from the layers above it for the prestige reset and the version converters.
//
// The formulas belong to the rules (GameLogic); the statistics and missions to the goals. Core sits below both,
// so the rules install their formulas here at start-up (tests install their own), and the prestige reset is
// handed the statistics and mission counters by its caller.

#include <functional>

#include "core/masterdata/GoalRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"

namespace qv {

// How the player chose to reincarnate.
enum class ReincarnationState : int { None = 0, Default = 1, ShowedAd = 2 };

// The game formulas used by the prestige reset and the converters, each with GameLogic's name and arguments.
struct ReincarnationFormulas {
  // Prestige-point price of the next accessory draw after `count` draws.
  std::function<InfiniteFloat(int count)> ReincarnationAccessoryGachaCost;
  // Price of `upCount` accessory levels from `level`.
  std::function<InfiniteFloat(int id, float lvUpRate, float lvMagnification, int level, int upCount)>
      ReincarnationAccessoryCost;
  // Stages skipped by the registered entries.
  std::function<int()> StageSkipCount;
  // Stages skipped by the stage-skip upgrade (GameLogic's three-argument StageSkipCount).
  std::function<int(int stage, int clearedStageCount, int skipLevel)> StageSkipCountByUpgrade;
  // Points of all stages before `stage`.
  std::function<InfiniteFloat(int stage)> SkipPointAfterReincarnationCount;
  // Points the next run starts with.
  std::function<InfiniteFloat()> PointAfterReincarnationCount;
  // Prestige points for reincarnating at `stage`.
  std::function<InfiniteFloat(int stage, int dailyBonusCount)> ReincarnationPoint;

  // Installs the formulas; a member left empty raises std::logic_error when it is needed.
  static void Install(ReincarnationFormulas formulas);
  static const ReincarnationFormulas& Installed();
};

// The statistics counter of the goals, as the prestige reset calls it.
class StatisticsRecorder {
 public:
  virtual ~StatisticsRecorder() = default;
  virtual void AddStatistics(StatisticsCategory category, const InfiniteFloat& value) = 0;
  void AddStatistics(StatisticsCategory category) { AddStatistics(category, InfiniteFloat::One()); }
};

// The mission counter of the goals, as the prestige reset calls it.
class MissionCounter {
 public:
  virtual ~MissionCounter() = default;
  virtual void AddMissionCount(MissionCategory category) = 0;
};

}  // namespace qv
