// The boss side of the stage: which boss comes, its appearance and story scene, its time limit and the bomb's
// window, its death (the slow-motion, the points, the next stage or the ending after stage 800), the companion
// enemy that joins instead of dying, and the hero's defeat with the restart, the revenge button and the retreat.
#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <string>

#include "battle/SceneInput.h"
#include "battle/background/BackgroundManager.h"
#include "battle/background/SkyWeather.h"
#include "battle/bomb/BombManager.h"
#include "battle/boss/Boss.h"
#include "battle/companion/CompanionManager.h"
#include "battle/effects/SlowMotion.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "core/extensions/CollectionExtensions.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/StageRows.h"
#include "core/save/GameDataManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "platform/io/Format.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/SmallDialogs.h"
#include "presentation/menu/TelopManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/sound/SoundPaths.h"
#include "rules/EnemyFormulas.h"
#include "rules/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"

namespace qv {

namespace {

using Timers = SceneTimerExtensions;
constexpr float kMusicFadeSeconds = 1;
constexpr std::array<CutInCategory, 2> kBossCutIns{CutInCategory::BeginBoss, CutInCategory::BeginBossExtra};

void ChangeMusic(std::string_view path) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->ChangeFadeBGM(std::string(path), kMusicFadeSeconds);
}

}  // namespace

// Turns false as soon as the fight is lost or a retreat starts, even while the boss object still
// exists. The reference is fetched once and tested for null because the boss may already be gone.
bool StageManager::IsBossBattle() const {
  const Boss* boss = boss_.Get();
  return bossBattle_ && boss && !boss->IsDead() && !isDefeated && !isRetreating;
}

// ---- the boss comes ----

void StageManager::InstantiateBoss() {
  // The spawn routine stops before the field is cleared, so it cannot add enemies after the
  // clearing. If the stage has no enemy row, the field stays empty and no boss comes.
  Timers::SafeStopRoutine(spawnRoutine);
  DestroyAllEnemies();
  auto row = GetStageEnemyData();
  EnemyManager* enemies = Enemies();
  if (!row || !enemies) return;
  const int companionId = row->releaseCompanionId;
  const CompanionManager* companions = Neighbour(battle, &MainBattle::companions);
  // An id of 0 gives an ordinary boss. With id 5, the enemy comes as a companion while 5 is not
  // yet owned; once it is owned, the same enemy is an ordinary boss and the owned flag is passed
  // along.
  const bool owned = companionId > 0 && companions && companions->ExistsCompanion(companionId);
  const bool isCompanion = companionId > 0 && !owned;
  enemies->InstantiateBoss(
      stageCounter, GameDataManager::GameData().reincarnationCount, *row,
      isCompanion ? EnemyType::Companion : EnemyType::Boss, IsCleared(), owned, [this](Boss& boss) { EndAppear(boss); },
      [this] {
        isBossAttacking = true;
        onBeginBossAttack.Invoke();
      },
      [this, isCompanion] { OnBossDead(isCompanion); },
      [this, isCompanion](Boss& boss) {
        // A companion skips this step because DestroyCompanion gives its points and
        // EndGetCompanion clears the stage. Running OnBossDestroyed as well would reward and clear
        // twice.
        if (!isCompanion) OnBossDestroyed(boss);
      });
}

// The reference is stored before any exit, so boss_ is set even when a reincarnation stops the
// fight from starting. With a cut-in for this stage, the fight waits for the end of the scene;
// otherwise it starts at once.
void StageManager::EndAppear(Boss& boss) {
  boss_ = &boss;
  if (IsReincarnationing()) return;
  const int stage = stageCounter;
  if (CutInManager::CheckCutIn(stage, kBossCutIns)) {
    CutInManager::ShowScene(
        stage,
        [this, ref = platform::Ref<Boss>(&boss)] {
          // The boss may vanish while the scene plays, so it is looked up again here. The story
          // moves on either way.
          if (Boss* b = ref.Get()) BeginBoss(*b);
          UpdateNextStory();
        },
        kBossCutIns);
    return;
  }
  BeginBoss(boss);
}

// onAppearBoss is raised while bossBattle_ is still unset, and onEndAppearBoss after it is set, so
// listeners of the second event can already rely on IsBossBattle.
void StageManager::BeginBoss(Boss& boss) {
  boss_ = &boss;
  onAppearBoss.Invoke();
  ChangeMusic(SoundPaths::BossBGM);
  boss.BeginTimer(GameLogic::BossSpeed());
  const bool restricted = Const::CheckRestrictedBoss(boss.Id());
  if (BombManager* bomb = Bomb()) bomb->SetUsable(true, restricted);
  // A lock left from an earlier fight would close the bomb too soon in this one. The new lock
  // falls UnUsableBombTime seconds before the time limit: with a limit of 30 and a margin of 5,
  // the bomb closes after 25 seconds.
  Timers::SafeStopRoutine(bombLockRoutine);
  bombLockRoutine = Timers::CallWaitForSeconds(this, GameLogic::BossBattleTime() - Const::UnUsableBombTime, [this] {
    if (BombManager* bomb = Bomb()) bomb->SetUsable(false, false);
  });
  // Defeat allows skill recovery again.
  if (restricted) SetSkillRecoveryAllowed(false);
  bossBattle_ = true;
  ShowRetreatButtons(true);
  for (auto& timer : bossTimerObjectArray)
    if (timer) timer->SetActive(true);
  onEndAppearBoss.Invoke();
}

// The fight is over, whichever way: the attack flag, the bomb's window and the retreat go.
void StageManager::EndBossBattle() {
  isBossAttacking = false;
  Timers::SafeStopRoutine(bombLockRoutine);
  if (BombManager* bomb = Bomb()) bomb->SetUsable(false, false);
  // boss_ keeps its reference here; clearing this flag is what ends the battle for IsBossBattle.
  bossBattle_ = false;
  ShowRetreatButtons(false);
  for (auto& timer : bossTimerObjectArray)
    if (timer) timer->SetActive(false);
}

void StageManager::ShowRetreatButtons(bool live) {
  for (auto& button : retreatButtonArray) {
    if (!button) continue;
    button->SetInteractable(live);
    button->gameObject().SetActive(live);
  }
}

void StageManager::RestoreStageMusic() {
  const BackgroundManager* background = Background();
  // Under a thunderstorm sky the boss music is also the stage music, so it goes on after the
  // fight.
  const bool stormy = background && SkyWeather::Of(background->PrevSkyName()).thunderstorm;
  ChangeMusic(stormy ? SoundPaths::BossBGM : SoundPaths::MainBGM);
}

// ---- the boss falls ----

void StageManager::OnBossDead(bool isCompanion) {
  EndBossBattle();
  if (!IsCleared()) DeadHitStop();
  // The flag stays set until the finish step in EndGetCompanion takes it back.
  if (isCompanion) HeroDo(&Player::SetIsGettingCompanion, true);
  HeroDo(&Player::SpeedDown);
  HeroDo(&Player::ResetBeforeDead);
  if (auto* camera = cameraAnimator.Get()) camera->SetTrigger("DeadBoss");
  if (BackgroundManager* background = Background()) background->SpeedDown();
  RestoreStageMusic();
  onDeadBoss.Invoke();
}

// isDeadHitStop_ tells OnDestroy and BeginCutIn that the slow-motion still controls the game
// speed. An earlier ramp is stopped first, so that two never run together and the older one cannot
// clear the flag early.
void StageManager::DeadHitStop() {
  Timers::SafeStopRoutine(deadHitStopRoutine);
  isDeadHitStop_ = true;
  deadHitStopRoutine =
      SlowMotion::Ramp(this, DeadHitStopSeconds, NormalFixedDeltaTime, [this] { isDeadHitStop_ = false; });
}

void StageManager::OnDestroy() {
  // A scene that ends during the slow-motion leaves the game at full speed.
  if (isDeadHitStop_) SlowMotion::Restore(NormalFixedDeltaTime);
  SceneSingleton::OnDestroy();
}

void StageManager::BeginCutIn() {
  // The story player owns the time scale from here; the physics step goes back to its normal length.
  if (!isDeadHitStop_) return;
  // With the flag down, OnDestroy no longer restores the time scale, which now belongs to the
  // story. The ramp must stop too, or it would go on changing the speed during the scene.
  isDeadHitStop_ = false;
  Timers::SafeStopRoutine(deadHitStopRoutine);
  platform::Time::SetFixedDeltaTime(NormalFixedDeltaTime);
}

void StageManager::OnBossDestroyed(Boss&) {
  // Points are worked out before the stage counter moves, so they belong to the stage just beaten.
  FlyPoints(GameLogic::BossPoint(stageCounter), MaxPointEffectCount);
  AddStatistic(StatisticsCategory::DestroyBoss, 1);
  AddMission(MissionCategory::DestroyBoss);
  GameData& data = GameDataManager::GameData();
  // The first fall of stage 800's boss leads to the ending instead of the next stage.
  if (stageCounter + 1 == Const::EndingReleaseStage && data.clearedStageCount + 2 == Const::EndingReleaseStage) {
    // If EndingReleaseStage is 800, this branch needs stageCounter 799 and clearedStageCount 798.
    // It leaves them at 800 and 799, so beating the same stage again fails the second test and
    // takes the normal way through ClearStage.
    data.clearedStageCount = stageCounter;
    data.isDefeated = false;
    isDefeated = false;
    ++stageCounter;
    phaseCounter = 0;
    RaiseStatistic(StatisticsCategory::ClearedStage, stageCounter);
    AnalyticsManager::NewStage(data, stageCounter);
    Timers::CallWaitForSeconds(this, endingWaitTime, [this] { BeginEnding(); });
    // This path raises no onDestroyBoss and skips ClearStage, which is why the counters, statistic
    // and analytics were updated by hand above.
    return;
  }
  onDestroyBoss.Invoke();
  ClearStage();
}

void StageManager::BeginEnding() {
  // The fade time is copied because the dialog's callback may run after this object is gone. For
  // the same reason the loading step captures nothing and input is switched off only if the
  // manager still exists.
  const float fade = endingFadeTime;
  DialogManager::ShowDialog([self = platform::Ref<StageManager>(this), fade] {
    if (self) SceneInput::SetEnabled(false);
    auto load = [] {
      DialogManager::ResetAll();
      if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Ending);
    };
    if (FadeManager::ExistsInstance())
      FadeManager::Instance()->FadeOut(fade, load);
    else
      load();
  });
}

// ---- the companion enemy joins ----

void StageManager::DestroyCompanion(EnemyParent&) {
  // Gives the same rewards as OnBossDestroyed but does not advance the stage; that waits for
  // EndGetCompanion, after the joining animation.
  onDestroyBoss.Invoke();
  FlyPoints(GameLogic::BossPoint(stageCounter), MaxPointEffectCount);
  AddStatistic(StatisticsCategory::DestroyBoss, 1);
  AddMission(MissionCategory::DestroyBoss);
}

void StageManager::BeginGetCompanion(EnemyParent& companion) {
  platform::Animator* animator = companion.GetAnimator();
  // On a stage cleared before, the short animation plays and the hero takes no part.
  if (IsCleared()) {
    if (animator) animator->SetTrigger("FastGetCompanion");
    return;
  }
  if (animator) animator->SetTrigger("GetCompanion");
  HeroDo(&Player::GetCompanion);
}

void StageManager::EndGetCompanion() {
  Timers::CallWaitForOneFrame(this, [this] {
    auto row = GetStageEnemyData();
    const int id = row ? row->releaseCompanionId : 0;
    CompanionManager* companions = Neighbour(battle, &MainBattle::companions);
    const bool released = id > 0 && companions && companions->ReleaseCompanion(id, true) != nullptr;
    // Both ways out must run this exactly once: it frees the hero from the joining state and
    // clears the stage. With a telop it runs as the telop's callback, otherwise directly.
    auto finish = [this] {
      HeroDo(&Player::SetIsGettingCompanion, false);
      ClearStage();
    };
    if (TelopManager* telop = telopManager.Get(); released && !IsCleared() && telop) {
      // The name comes from the companion's first evolution entry; without that entry the text is
      // formatted with an empty name.
      const auto form = companions->GetEvolutionData(id, 1, false);
      const std::string name = form ? form->templateName : std::string();
      telop->ShowTelop(platform::Format(getCompanionTextFormat, name), finish);
      return;
    }
    finish();
  });
}

// ---- the hero loses ----

void StageManager::Defeat() {
  isDefeated = true;
  EndBossBattle();
  HeroDo(&Player::SpeedDown);
  if (BackgroundManager* background = Background()) background->SpeedDown();
  UpdateStage();
  AnalyticsManager::Defeat(GameDataManager::GameData(), stageCounter);
  SetSkillRecoveryAllowed(true);
  RestoreStageMusic();
}

void StageManager::EndDefeat() {
  FailedDialogManager::ShowDialog([self = platform::Ref<StageManager>(this)] {
    StageManager* stage = self.Get();
    if (!stage) return;
    // Listeners hear the stage number before Restart removes the enemy and brings the hero back.
    stage->onUpdateStage.Invoke(stage->stageCounter);
    stage->Restart();
  });
}

void StageManager::Restart() {
  // isDefeated stays true through the whole restart, because ShowRevenge uses it to decide whether
  // the buttons appear. Only ResetDefeat in this group of methods clears it.
  if (!isDefeated) return;
  DestroyEnemy();
  // The hero calls BeginRestart when his restart ends; without a hero it is over at once.
  if (Player* hero = Hero())
    hero->Restart();
  else
    BeginRestart();
}

void StageManager::BeginRestart() {
  // The second argument is false here and true in Revenge, where the boss comes back.
  NextEnemy(true, false);
  ShowRevenge();
}

void StageManager::ShowRevenge() {
  for (auto& button : revengeButtonArray) {
    if (!button) continue;
    button->gameObject().SetActive(isDefeated);
    // Old listeners go first; otherwise, after two defeats, one press would call Revenge twice.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] { Revenge(); });
  }
  GameData& data = GameDataManager::GameData();
  // The guide is a one-time hint: once the flag is stored, later defeats show just the buttons.
  if (data.IsShowedOnlyOnceTutorial(OnlyOnceTutorialCategory::RevengeGuid)) return;
  data.ShowedOnlyOnceTutorial(OnlyOnceTutorialCategory::RevengeGuid);
  for (auto& guide : revengeGuideArray) {
    if (!guide) continue;
    platform::Transform* parent = guide->transform().parent();
    if (!parent || parent->gameObject().activeInHierarchy()) guide->SetActive(true);
  }
}

void StageManager::Revenge() {
  if (!isDefeated) return;
  if (!voiceListRevenge.empty() && SoundManager::ExistsInstance())
    SoundManager::Instance()->PlayVoice(ListExtensions::RandomChoose(voiceListRevenge));
  for (auto& button : revengeButtonArray)
    if (button) button->onClick().RemoveAllListeners();
  // The defeat must be lifted before the boss returns, since IsBossBattle is false as long as
  // isDefeated is set. It also makes a second press end at the check at the top.
  ResetDefeat();
  Timers::SafeStopRoutine(spawnRoutine);
  // The boss comes back even when clearing the field fails; the failure is reported after.
  std::exception_ptr failure;
  try {
    DestroyAllEnemies();
  } catch (...) {
    failure = std::current_exception();
  }
  NextEnemy(true, true);
  if (failure) {
    try {
      // Rethrowing is the way to reach the message of a stored exception. One that does not derive
      // from std::exception leaves this method, but the boss has been called by then.
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      platform::Log::Error("StageManager: the enemies could not all be removed for the revenge: {}", error.what());
    }
  }
}

void StageManager::ResetDefeat() {
  isDefeated = false;
  for (auto& button : revengeButtonArray)
    if (button) button->gameObject().SetActive(false);
  for (auto& guide : revengeGuideArray) {
    if (!guide) continue;
    platform::Transform* parent = guide->transform().parent();
    if (!parent || parent->gameObject().activeInHierarchy()) guide->SetActive(false);
  }
  // Brings back the gauges that EndRetread hides.
  ShowGauges(true);
}

// ---- the retreat ----

void StageManager::OnBeginRetreat() {
  // Only a boss that is fighting can be left.
  if (!IsBossBattle()) return;
  // Set first, so IsBossBattle turns false and a second call does nothing.
  isRetreating = true;
  if (Boss* boss = boss_.Get()) boss->Retreat();
  if (BackgroundManager* background = Background()) background->Retreat();
  Defeat();
  HeroDo(&Player::BeginRetreat);
  Timers::CallWaitForSeconds(this, RetreatSeconds, [this] { EndRetread(); });
  if (auto* effect = retreatEffect.Get()) effect->SetActive(true);
  onUpdateStage.Invoke(stageCounter);
  AnalyticsManager::Retreat(GameDataManager::GameData(), stageCounter);
  // Input stays off for RetreatSeconds, until EndRetread switches it on as its last step.
  SceneInput::SetEnabled(false);
}

void StageManager::EndRetread() {
  isRetreating = false;
  HeroDo(&Player::EndRetreat);
  if (auto* effect = retreatEffect.Get()) effect->SetActive(false);
  // The old enemy has to go before InstantiateEnemy puts the next one on the field. isDefeated is
  // still true from Defeat, so ShowRevenge shows the buttons.
  DestroyEnemy();
  ShowRevenge();
  ShowGauges(false);
  InstantiateEnemy(true);
  SceneInput::SetEnabled(true);
}

}  // namespace qv
