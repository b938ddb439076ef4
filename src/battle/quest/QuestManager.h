#pragma once
// The driver of a quest battle (scene "Quest"): the quest row handed over by the quest list, the accessories of
// the row the player owns, the quest's companions, the loading, the opening scene, the boss with its four
// callbacks, the slow motion when it falls, and the way back to the main scene after a clear, a defeat or a
// retreat. The start of a quest not cleared before is saved at once: the 12 hours count from it, whatever the end.
//
// The events are the scene's reactions (buttons, counters, banners).

#include <functional>
#include <memory>

#include "battle/boss/Boss.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/GoalRows.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Ui.h"

namespace qv {

class BackgroundManager;
class EnemyManager;
class QuestCompanionManager;
class QuestPlayer;

class QuestManager : public SceneSingleton<QuestManager> {
 public:
  static constexpr float FadeSeconds = 0.5f;
  static constexpr float DeadHitStopSeconds = 3;
  // The physics step at full speed during the slow motion (the step follows the time scale).
  static constexpr float SlowMotionStep = 0.01666667f;
  static constexpr float DefeatWaitSeconds = 2;
  static constexpr float MainWaitSeconds = 0.5f;

  platform::Ref<QuestPlayer> player;
  platform::Ref<BackgroundManager> backgroundManager;
  platform::Ref<EnemyManager> enemyManager;
  platform::Ref<QuestCompanionManager> companionManager;
  platform::Ref<platform::Animator> cameraAnimator;
  platform::UiEvent<> onInitialize, onBeginBoss, onAppearBoss, onEndAppearBoss, onBeginBossAttack, onDeadBoss,
      onDestroyBoss, onClearStage;
  std::shared_ptr<const QuestData> questData;
  bool isRetreating = false;
  bool isCleared = false;  // cleared before this run
  bool isFailed = true;    // until the boss is destroyed
  // The interstitial shown on the way back to the main scene (the ad manager's by default).
  std::function<void()> showInterstitial;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // The end of the opening effect: the boss comes.
  void OnEndEffect();
  // The end of the clear presentation.
  void OnEndStageClear();
  // The retreat button.
  void OnRetreat();
  // The end of the hero's defeat presentation.
  void EndDefeat();
  void DeadHitStop();

  Boss* CurrentBoss() const { return boss_.Get(); }
  bool IsBegun() const { return begun_; }
  bool IsBossDead() const { return bossDead_; }
  bool IsLeaving() const { return leaving_; }
  bool IsSlowMotion() const { return slowMotion_; }

 private:
  void RegisterAccessories();
  void ReleaseCompanions();
  void LoadingStep();
  void Opening();
  void Begin();
  void OnEndAppearBoss(Boss& boss);
  void OnDeadBoss();
  void OnDestroyBoss();
  void EndQuest();
  void GoToMain(float wait, bool withInterstitial);
  void StopSlowMotion();

  platform::Ref<Boss> boss_;
  platform::RoutineHandle loading_, slowMotionRoutine_;
  bool begun_ = false, bossDead_ = false, leaving_ = false, slowMotion_ = false, loaded_ = false;
};

void BuildQuestScene(platform::Scene scene);

}  // namespace qv
