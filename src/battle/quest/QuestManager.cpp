/*
 * Runs one quest from loading to the return to the main scene. Start leads through LoadingStep,
 * the fade and Opening to Begin; OnEndEffect then brings the boss, whose callbacks drive the
 * fight, its death and the saved clear. OnEndStageClear, EndDefeat and OnRetreat are the ways out,
 * and they all end in GoToMain. The flags begun_, bossDead_ and leaving_ stop late or repeated
 * calls from running a step again. Delayed callbacks hold a Ref to the manager and do nothing once
 * it is gone.
 */
#include "battle/quest/QuestManager.h"

#include <exception>
#include <utility>

#include "battle/background/BackgroundManager.h"
#include "battle/companion/QuestCompanionManager.h"
#include "battle/effects/SlowMotion.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/QuestPlayer.h"
#include "battle/stage/StageManager.h"
#include "core/masterdata/CostumeRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "goals/quest/QuestRetreatDialogManager.h"
#include "goals/quest/QuestRules.h"
#include "growth/costume/PresentCostumeDialogManager.h"
#include "platform/io/Log.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/TransitionManager.h"
#include "presentation/sound/SoundManager.h"
#include "rules/EnemyFormulas.h"
#include "rules/GameLogic.h"
#include "rules/PowerUpRegistry.h"
#include "rules/ReincarnationFormulas.h"
#include "services/ads/AdManager.h"

namespace qv {

using namespace qv::platform;
using Timers = SceneTimerExtensions;

namespace {

template <class Row>
std::vector<std::shared_ptr<const Row>> Rows(const std::string& sheet) {
  // An unreadable sheet counts as empty, so the quest goes on without accessories, or with a
  // costume level limit of 1.
  try {
    return SpreadsheetDataManager::Instance().GetBaseDataList<Row>(sheet);
  } catch (const std::exception& e) {
    Log::Error("The sheet {} could not be read: {}", sheet, e.what());
    return {};
  }
}

void Fade(float seconds, std::function<void()> then, bool in) {
  // Without a fade manager the next step runs at once; otherwise the scene would stop here.
  if (!FadeManager::ExistsInstance()) {
    if (then) then();
    return;
  }
  if (in)
    FadeManager::Instance()->FadeIn(seconds, std::move(then));
  else
    FadeManager::Instance()->FadeOut(seconds, std::move(then));
}

}  // namespace

void QuestManager::Awake() {
  if (CheckInstance()) return;
  GameLogic::AllReset();
  questData = LocalCacheManager::Load<std::shared_ptr<const QuestData>>(Const::QuestDataTag, nullptr);
  if (!questData) {
    Log::Error("The quest scene opened without a quest row; it goes back to the main scene");
    // The default row keeps questData non-null, since the later steps use it without a check.
    questData = std::make_shared<const QuestData>();
  }
  RegisterAccessories();
  // Read once on entry and left unchanged by OnDestroyBoss, so the closing cut-in and the costume
  // dialog still see a first clear after it has been saved.
  isCleared = QuestRules::IsCleared(GameDataManager::GameData().clearedQuestIdList, questData->id);
  if (!showInterstitial)
    showInterstitial = [] {
      if (AdManager::ExistsInstance()) AdManager::Instance()->ShowInterstitial();
    };
}

void QuestManager::RegisterAccessories() {
  const auto& owned = GameDataManager::GameData().reincarnationAccessoryLevelDictionary;
  const auto rows = Rows<ReincarnationAccessoryData>(Const::ReincarnationAccessoryDataSheet);
  // The ids have to be owned ones, because owned.at below throws for any other.
  for (int id : QuestRules::CountedAccessoryIds(*questData, owned)) {
    for (const auto& row : rows) {
      if (row->id != id) continue;
      GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, id, PowerUpState::Overwrite,
                         static_cast<PowerUpCategory>(row->powerUpCategory),
                         GameLogic::ReincarnationAccessory(*row, owned.at(id)));
    }
  }
}

void QuestManager::ReleaseCompanions() {
  if (!companionManager) return;
  companionManager->sheets.LoadIfEmpty();
  std::vector<std::pair<int, int>> party;
  // Levels that cannot be read leave the party empty, and the quest is played without companions.
  try {
    party = QuestRules::PartyLevels(*questData);
  } catch (const std::exception& e) {
    Log::Error("The quest {} has unreadable companion levels \"{}\": {}", questData->id, questData->companionsLevel,
               e.what());
  }
  for (auto [id, level] : party)
    if (auto row = companionManager->sheets.FindCompanion(id)) companionManager->ReleaseCompanionQuest(*row, level);
}

void QuestManager::Start() {
  ReleaseCompanions();
  Ref<QuestManager> self(this);
  // Waits a frame, so listeners added during this one are still told.
  Timers::CallWaitForOneFrame(this, [self] {
    if (self) self->onInitialize.Invoke();
  });
  if (backgroundManager) backgroundManager->LoadSprite(questData->backgroundId);
  LoadingStep();
}

// Frame by frame until the hero and then the background report ready.
void QuestManager::LoadingStep() {
  // A hero or background that is not in the scene counts as ready, or the loading would never end.
  const bool heroReady = !player || player->IsInitialized();
  const bool backgroundReady = !backgroundManager || backgroundManager->IsInitialized();
  if (!heroReady || !backgroundReady) {
    Ref<QuestManager> self(this);
    loading_ = Timers::CallWaitForOneFrame(this, [self] {
      if (self) self->LoadingStep();
    });
    return;
  }
  loaded_ = true;
  if (backgroundManager) backgroundManager->UpdateBackground(questData->backgroundId);
  Ref<QuestManager> self(this);
  Fade(
      FadeSeconds,
      [self] {
        if (self) self->Opening();
      },
      true);
}

void QuestManager::Opening() {
  if (!isCleared && CutInManager::CheckCutInQuest(questData->id, CutInCategory::BeginStage)) {
    Ref<QuestManager> self(this);
    CutInManager::ShowSceneQuest(
        questData->id,
        [self] {
          if (self) self->Begin();
        },
        CutInCategory::BeginStage);
    return;
  }
  Begin();
}

void QuestManager::Begin() {
  // Keeps onBeginBoss and the start stamp to one run, however often a cut-in or caller gets here.
  if (begun_) return;
  begun_ = true;
  if (player) player->SpeedUp(false);
  if (backgroundManager) backgroundManager->SpeedUp();
  onBeginBoss.Invoke();
  GameData& data = GameDataManager::GameData();
  if (QuestRules::StampStart(data, isCleared, PackedDateTime::Now())) GameDataManager::SaveGameData();
}

void QuestManager::OnEndEffect() {
  if (!begun_ || boss_ || leaving_) return;
  if (!enemyManager) {
    Log::Error("The quest scene has no enemy manager; the boss cannot come");
    return;
  }
  const auto hp = QuestRules::ParseHuge(questData->bossHP);
  if (!hp) Log::Error("The quest {} has no boss HP \"{}\"; it counts as 1", questData->id, questData->bossHP);
  Ref<QuestManager> self(this);
  enemyManager->InstantiateQuestBoss(
      questData->bossId, hp.value_or(InfiniteFloat::One()), QuestRules::BattleTime(*questData),
      [self](Boss& boss) {
        if (self) self->OnEndAppearBoss(boss);
      },
      [self] {
        if (self) self->onBeginBossAttack.Invoke();
      },
      [self] {
        if (self) self->OnDeadBoss();
      },
      [self](Boss&) {
        if (self) self->OnDestroyBoss();
      });
  // Taken after the call from the manager's current enemy; it is null when that is not a Boss, and
  // OnRetreat then sends nobody away. OnEndAppearBoss does not depend on it, as it is handed the
  // boss.
  boss_ = enemyManager->CurrentEnemy() ? dynamic_cast<Boss*>(enemyManager->CurrentEnemy()) : nullptr;
}

void QuestManager::OnEndAppearBoss(Boss& boss) {
  Ref<Boss> target(&boss);
  Ref<QuestManager> self(this);
  // Runs at once or after the cut-in. By then the player may have left or the boss may be gone, so
  // both are tested again. The boss timer starts here, so the cut-in costs no battle time.
  auto battle = [self, target] {
    if (!self || self->leaving_) return;
    self->onAppearBoss.Invoke();
    if (self->player) self->player->BeginBattle();
    if (Boss* b = target.Get()) b->BeginTimer(GameLogic::BossSpeed(self->questData->bossSpeed));
    self->onEndAppearBoss.Invoke();
  };
  if (!isCleared && CutInManager::CheckCutInQuest(questData->id, CutInCategory::BeginBoss))
    CutInManager::ShowSceneQuest(questData->id, battle, CutInCategory::BeginBoss);
  else
    battle();
}

void QuestManager::OnDeadBoss() {
  // From here a retreat is refused, even one confirmed in a dialog that was already open.
  bossDead_ = true;
  DeadHitStop();
  if (player) player->SpeedDown();
  if (backgroundManager) backgroundManager->SpeedDown();
  if (cameraAnimator) cameraAnimator->SetTrigger("DeadBoss");
  onDeadBoss.Invoke();
}

void QuestManager::DeadHitStop() {
  // A ramp still running is stopped first, so that its end cannot cut the new one short.
  Timers::SafeStopRoutine(slowMotionRoutine_);
  slowMotion_ = true;
  Ref<QuestManager> self(this);
  slowMotionRoutine_ = SlowMotion::Ramp(this, DeadHitStopSeconds, SlowMotionStep, [self] {
    if (self) self->StopSlowMotion();
  });
}

void QuestManager::StopSlowMotion() {
  Timers::SafeStopRoutine(slowMotionRoutine_);
  // Reached from the end of the ramp and from OnDestroy; the flag lets only the first call after a
  // ramp began restore the time.
  if (!slowMotion_) return;
  slowMotion_ = false;
  SlowMotion::Restore(StageManager::NormalFixedDeltaTime);
}

void QuestManager::OnDestroyBoss() {
  // The first clear is applied and saved before any listener hears of it, so leaving during the
  // clear effects does not lose it.
  if (!isCleared) {
    GameData& data = GameDataManager::GameData();
    int maxLevel = 1;
    for (const auto& row : Rows<CostumeData>(Const::CostumeDataSheet))
      if (row->id == questData->costumeId) maxLevel = row->maxLevel;
    QuestRules::ApplyFirstClear(data, *questData, maxLevel);
    GameDataManager::SaveGameData();
  }
  // EndQuest reads this: while it is true the costume dialog is skipped.
  isFailed = false;
  if (player) player->OnClear();
  onDestroyBoss.Invoke();
  onClearStage.Invoke();
}

void QuestManager::OnEndStageClear() {
  if (leaving_) return;
  Ref<QuestManager> self(this);
  if (!isCleared && CutInManager::CheckCutInQuest(questData->id, CutInCategory::EndBoss)) {
    CutInManager::ShowSceneQuest(
        questData->id,
        [self] {
          if (self) self->EndQuest();
        },
        CutInCategory::EndBoss);
    return;
  }
  EndQuest();
}

void QuestManager::EndQuest() {
  if (leaving_) return;
  if (isFailed || isCleared) {
    GoToMain(MainWaitSeconds, true);
    return;
  }
  // Set while the dialog is open, to keep out a retreat or a second EndQuest. The callback has to
  // clear it again, because GoToMain returns at once when it is set. EndDefeat does the same
  // around its wait.
  leaving_ = true;
  Ref<QuestManager> self(this);
  PresentCostumeDialogManager::ShowDialog(questData->costumeId, [self] {
    if (!self) return;
    self->leaving_ = false;
    self->GoToMain(0, true);
  });
}

void QuestManager::EndDefeat() {
  if (leaving_) return;
  leaving_ = true;
  Ref<QuestManager> self(this);
  Timers::CallWaitForSeconds(this, DefeatWaitSeconds, [self] {
    if (!self) return;
    self->leaving_ = false;
    self->GoToMain(0, false);
  });
}

void QuestManager::OnRetreat() {
  if (isRetreating || leaving_ || bossDead_) return;
  Ref<QuestManager> self(this);
  QuestRetreatDialogManager::ShowDialog([self] {
    // Tested again on the answer, since the boss may have died or a defeat may have begun while
    // the dialog was open.
    if (!self || self->isRetreating || self->leaving_ || self->bossDead_) return;
    self->isRetreating = true;
    if (self->player) self->player->BeginRetreat();
    // Before the boss has come there is no boss to send away.
    if (Boss* boss = self->boss_.Get()) boss->Retreat();
    self->GoToMain(0, false);
  });
}

void QuestManager::GoToMain(float wait, bool withInterstitial) {
  if (leaving_) return;
  leaving_ = true;
  Ref<QuestManager> self(this);
  auto leave = [self, withInterstitial] {
    if (!self) return;
    Fade(
        FadeSeconds,
        [self, withInterstitial] {
          if (!self) return;
          // Copied before the scene is loaded, because the manager may be destroyed by the load
          // and the call below must not go through it.
          auto interstitial = withInterstitial ? self->showInterstitial : std::function<void()>{};
          DialogManager::ResetAll();
          if (auto* transition = TransitionManager::Instance()) transition->LoadScene(GameScenes::Main);
          if (interstitial) interstitial();
        },
        false);
  };
  if (wait > 0)
    Timers::CallWaitForSeconds(this, wait, leave);
  else
    leave();
}

void QuestManager::OnDestroy() {
  // Leaving in the middle of the slow motion: the main scene runs at full speed.
  StopSlowMotion();
  SceneSingleton::OnDestroy();
}

}  // namespace qv
