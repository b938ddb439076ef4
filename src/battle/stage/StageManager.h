#pragma once
// The stage and its phase: which stage is played, how full the phase gauge is, and the stage's rows of the master
// data (rows cover every stage up to their number; beyond 2000 the data loops back by 200 stages).

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/GoalRows.h"
#include "core/types/StatisticsCategory.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace qv {

class AreaProgress;
class BackgroundManager;
class BombManager;
class Boss;
class EnemyManager;
class Player;
class EnemyParent;
class TelopManager;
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
  static constexpr float DeadHitStopSeconds = 3, RetreatSeconds = 2;
  // The physics step while the game runs at full speed (the death slow-motion scales it down and back).
  static constexpr float NormalFixedDeltaTime = 0.02f;

  float clearedBossInterval = 0.25f;
  float endingWaitTime = 4, endingFadeTime = 3;
  std::vector<std::string> voiceListRevenge;
  // Both layouts: the revenge buttons (shown while defeated), the parents of the reincarnation buttons and the
  // reincarnation effects (from stage 31 on), the once-only hint beside the revenge button, the enemy's name and
  // HP panels, and the retreat buttons (live only while a boss fights).
  std::vector<platform::Ref<platform::Button>> revengeButtonArray;
  std::vector<platform::Ref<platform::GameObject>> reincarnationButtonArray, reincarnationEffectArray;
  std::vector<platform::Ref<platform::GameObject>> revengeGuideArray, enemyInfoObjectArray;
  std::vector<platform::Ref<platform::Button>> retreatButtonArray;
  // The boss's time-limit displays, shown while a boss fights.
  std::vector<platform::Ref<platform::GameObject>> bossTimerObjectArray;
  platform::Ref<platform::GameObject> retreatEffect;
  platform::Ref<AreaProgress> areaProgress;
  // The ticker that tells of a companion won.
  platform::Ref<TelopManager> telopManager;
  // The main camera's animator ("DeadBoss" when a boss falls).
  platform::Ref<platform::Animator> cameraAnimator;
  // The stage label and the gauge's fraction text of each layout (landscape, portrait); each gauge text's parent
  // is the gauge shown and hidden with it.
  std::vector<platform::Ref<platform::Text>> stageTextArray;
  std::vector<platform::Ref<TextWithCountUpFloat>> enemyCountTextArray;
  // The main scene's context (bound when the scene is built).
  std::shared_ptr<MainBattle> battle;

  platform::UiEvent<int> onBeginNewStage, onUpdateStage, onBeginBoss, onBeginNewBoss;
  platform::UiEvent<> onClearStage;
  platform::UiEvent<> onAppearBoss, onEndAppearBoss, onBeginBossAttack, onDeadBoss, onDestroyBoss;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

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

  // ---- the boss battle ----
  void OnEndBossAppear() { InstantiateEnemy(false); }
  void EndAppear(Boss& boss);
  void BeginBoss(Boss& boss);
  void Defeat();
  void EndDefeat();
  void Restart();
  void BeginRestart();
  void Revenge();
  void ResetDefeat();
  void OnBeginRetreat();
  void EndRetread();
  void DeadHitStop();
  void BeginCutIn();
  void DestroyCompanion(EnemyParent& companion);
  void BeginGetCompanion(EnemyParent& companion);
  void EndGetCompanion();
  bool IsRetreating() const { return isRetreating; }
  bool IsBossAttacking() const { return isBossAttacking; }
  // A boss is fighting now (appeared, not yet dead, retreated or won): the only time a retreat is possible.
  bool IsBossBattle() const;
  Boss* CurrentBoss() const { return boss_.Get(); }

  bool IsNewBoss() const;
  int PhaseCounter() const { return phaseCounter; }
  bool IsBossMode() const { return isBossMode; }
  float EnemyTimer() const { return enemyTimer; }

  int StageCount() const { return stageCounter; }
  // The next-story label of the context: the next story scene from the current stage on.
  void UpdateNextStory() const;
  // Points of a destroyed enemy flown to the counter as at most `maxEffects` point effects (none without the
  // scene's point effects). The enemy has left the field then: they start where the stage enemy stands.
  void FlyPoints(const InfiniteFloat& points, int maxEffects) const;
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
  // The context's enemies (null without them: nothing spawns), and their removal: every enemy, or the main one.
  EnemyManager* Enemies() const { return Neighbour(battle, &MainBattle::enemies); }
  void DestroyAllEnemies() const;
  void DestroyEnemy() const;
  // The context's bomb and landscape (null without one).
  BombManager* Bomb() const { return Neighbour(battle, &MainBattle::bomb); }
  BackgroundManager* Background() const { return Neighbour(battle, &MainBattle::background); }
  // The context's hero (null without one), and one of his operations when he is there.
  Player* Hero() const { return Neighbour(battle, &MainBattle::hero); }
  template <class Op, class... Args>
  void HeroDo(Op op, Args&&... args) const {
    if (Player* hero = Hero()) std::invoke(op, *hero, std::forward<Args>(args)...);
  }
  // One count of a mission's kind, into the scene's missions.
  void AddMission(MissionCategory category) const;
  // A reincarnation was confirmed and is running (a boss that appears then does not begin).
  bool IsReincarnationing() const;
  // The special item's skill recovery, forbidden during a restricted boss.
  void SetSkillRecoveryAllowed(bool allowed) const;
  // The stage's unwatched story scene, then `end`.
  void PlayCutIn(int stage, std::function<void()> end);
  // The costume ticket of the first clear of stage 10, given without a show; counted up when the next stage begins.
  void SilentAddCostumeTicket();
  // The statistics: a count added, and a best value raised to at least `atLeast`.
  void AddStatistic(StatisticsCategory category, int amount);
  void RaiseStatistic(StatisticsCategory category, int atLeast);
  void ShowGauges(bool show);
  void InstantiateBoss();
  void OnBossDead(bool isCompanion);
  void OnBossDestroyed(Boss& boss);
  void BeginEnding();
  void EndBossBattle();
  void ShowRevenge();
  void ShowRetreatButtons(bool live);
  void RestoreStageMusic();
  void NextEnemyStep(bool isFirst);
  void InstantiateEnemy(bool isFirst);
  void AddPhase(int points);
  bool IsCleared() const;

  std::string stageTextFormat, enemyCountTextFormat, getCompanionTextFormat;
  int stageCounter = 1;
  bool isBossMode = false;
  bool isFastEnemyDestroyed = false;
  float enemyTimer = 0;
  platform::RoutineHandle spawnRoutine, dashRoutine, bossRoutine, bombLockRoutine, deadHitStopRoutine;
  bool isRetreating = false, isBossAttacking = false;
  platform::Ref<Boss> boss_;
  bool bossBattle_ = false;
  bool isDeadHitStop_ = false;
  int phaseCounter = 0;
  bool isDefeated = false;
  int cacheStage = -1;
  bool ticketCountUpPending = false;
  std::shared_ptr<const StageData> cacheStageData;
};

}  // namespace qv
