#pragma once
// The stage and its phase: which stage is played, how full the phase gauge is, and the stage's rows of the master
// data (rows cover every stage up to their number; beyond 2000 the data loops back by 200 stages).

#include <memory>
#include <string>
#include <vector>

#include "battle/stage/StageLinks.h"
#include "core/extensions/SceneSingleton.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"

namespace qv {

class TextWithCountUpFloat;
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

  static constexpr int StageLimitMax = StageLimit + 1;
  static constexpr int PhasePointEnemy = 7;
  static constexpr int PhasePointSubEnemy = 2;
  static constexpr int ReincarnableStageCount = 31;
  static constexpr int MaxNormalPointEffectCount = 4;
  static constexpr int MaxPointEffectCount = 10;
  static constexpr int QuestReleaseStageCount = 81, ClosetShowStageCount = 101, ClosetReleaseStageCount = 201;
  static constexpr int PresentStage = 11, ReviewStage = 16;
  static constexpr float NewBossInterval = 1, CutInWait = 1;

  float clearedBossInterval = 0.25f;
  // The stage label and the gauge's fraction text of each layout (landscape, portrait); each gauge text's parent
  // is the gauge shown and hidden with it.
  std::vector<platform::Ref<platform::Text>> stageTextArray;
  std::vector<platform::Ref<TextWithCountUpFloat>> enemyCountTextArray;
  StageLinks links;

  platform::UiEvent<int> onBeginNewStage, onUpdateStage, onBeginBoss, onBeginNewBoss;
  platform::UiEvent<> onClearStage;

  void Awake() override;
  void Start() override;
  void Update() override;

  void BeginStage();
  void NextEnemy(bool isFirst, bool isRevenge);
  void OnEnemyDestroyed();
  void OnSubEnemyDestroyed(bool isBonus);
  void UpdateStage();
  void ClearStage();
  void UpdatePhaseText(int phase);
  void UpdateStageUI();
  void OnEndStageClear() { NextStage(); }
  void NextStage();
  void BeginNextStage();
  void OnOverFastClear() { isFastEnemyDestroyed = false; }

  bool IsNewBoss() const;
  int PhaseCounter() const { return phaseCounter; }
  bool IsBossMode() const { return isBossMode; }
  float EnemyTimer() const { return enemyTimer; }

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
  void ShowGauges(bool show);
  void NextEnemyStep(bool isFirst);
  void InstantiateEnemy(bool isFirst);
  void AddPhase(int points);
  bool IsCleared() const;

  std::string stageTextFormat, enemyCountTextFormat;
  int stageCounter = 1;
  bool isBossMode = false;
  bool isFastEnemyDestroyed = false;
  float enemyTimer = 0;
  platform::RoutineHandle spawnRoutine, dashRoutine, bossRoutine;
  int phaseCounter = 0;
  bool isDefeated = false;
  int cacheStage = -1;
  std::shared_ptr<const StageData> cacheStageData;
};

}  // namespace qv
