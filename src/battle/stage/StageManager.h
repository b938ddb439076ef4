#pragma once
// The stage and its phase: which stage is played, how full the phase gauge is, and the stage's rows of the master
// data (rows cover every stage up to their number; beyond 2000 the data loops back by 200 stages).

#include <memory>
#include <vector>

#include "core/extensions/SceneSingleton.h"

namespace qv {

struct StageData;
struct StageEnemyData;

class StageManager final : public SceneSingleton<StageManager> {
 public:
  static constexpr int GetCompanionTextFormatId = 15001;
  static constexpr int StageTextFormatId = 15002;
  static constexpr int EnemyCountTextFormatId = 15003;
  static constexpr int PhaseCount = 100;
  static constexpr int StageLimit = 1600;
  static constexpr int StageDataLoopBegin = 2001;
  static constexpr int StageDataLoopBackCount = 200;

  void Awake() override;

  int StageCount() const { return stageCounter; }
  bool IsBoss() const;
  int PhaseCountNow() const;
  bool IsDefeated() const { return isDefeated; }

  std::shared_ptr<const StageData> GetStageData();
  std::shared_ptr<const StageData> GetStageData(int stage);
  std::shared_ptr<const StageEnemyData> GetStageEnemyData();
  std::shared_ptr<const StageEnemyData> GetStageEnemyData(int stage) const;

  // The lookup rule on given rows (the two sheets' rows in sheet order); none when no row covers the stage.
  static std::shared_ptr<const StageData> FindStageData(const std::vector<std::shared_ptr<const StageData>>& rows,
                                                        int stage);
  static std::shared_ptr<const StageEnemyData> FindStageEnemyData(
      const std::vector<std::shared_ptr<const StageEnemyData>>& rows, int stage);

 private:
  int stageCounter = 1;
  int phaseCounter = 0;
  bool isDefeated = false;
  int cacheStage = -1;
  std::shared_ptr<const StageData> cacheStageData;
};

}  // namespace qv
