/*
 * Runs the main scene from its opening to its last save. Awake reads the one-time tags, Start runs
 * the Opening routine, and that leads through the tutorial, a return from reincarnation or a
 * normal start to OnBeginStage. Update then drives the periodic saves, and SaveData copies the
 * live managers' values into the shared save record before writing it. Pausing and leaving the
 * scene save as well and stop running time checks. The managers are reached through the battle
 * context and may be absent, so they are tested before use.
 */
#include "battle/GameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <span>

#include "battle/BattleStatistics.h"
#include "battle/SceneInput.h"
#include "battle/background/BackgroundManager.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "battle/companion/CompanionManager.h"
#include "battle/enemy/EnemyManager.h"
#include "battle/hero/Player.h"
#include "battle/hero/PlayerDetailsDialogManager.h"
#include "battle/skill/Skill.h"
#include "battle/specialitem/SpecialItemManager.h"
#include "battle/stage/StageManager.h"
#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "core/device/ScreenRotateState.h"
#include "core/device/SimpleDeviceOrientation.h"
#include "core/masterdata/BonusRows.h"
#include "core/masterdata/CutInRows.h"
#include "core/masterdata/GoalRows.h"
#include "core/masterdata/SpreadsheetDataManager.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/OlderStorage.h"
#include "core/save/VorelStorageManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "core/types/Const.h"
#include "currency/GameMoneyManager.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "goals/achievements/AchievementDialogManager.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/dailybonus/DailyBonusDialogManager.h"
#include "goals/missions/MissionDialogManager.h"
#include "goals/missions/MissionManager.h"
#include "goals/quest/QuestDescriptionDialogManager.h"
#include "goals/quest/QuestDialogManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "goals/tutorial/TutorialManager.h"
#include "growth/accessory/ReincarnationAccessoryDescriptionDialogManager.h"
#include "growth/accessory/ReincarnationAccessoryManager.h"
#include "growth/costume/CostumeTicketManager.h"
#include "growth/costumegacha/CostumeGachaDialogManager.h"
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Reachability.h"
#include "presentation/cutin/CutInManager.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/dialogs/DialogScene.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/menu/NextStory.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/scenes/TransitionManager.h"
#include "rules/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/LocalNotificationManager.h"
#include "services/device/ScreenRotationDialogManager.h"
#include "services/device/ScreenShotManager.h"
#include "services/device/ShareDialogManager.h"
#include "services/purchase/PurchaseInformationDialog.h"
#include "services/purchase/Purchaser.h"
#include "services/remote/URemoteManager.h"
#include "services/remote/VersionUpCheck.h"
#include "services/remote/VersionUpDialogManager.h"
#include "services/time/TimeValidateDialogManager.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using platform::Yield;
using Timers = SceneTimerExtensions;

namespace {

// The up-count the upgrade rows start a new run with (one level per tap).
constexpr int kUpCountOne = 0;

// Calling an empty std::function throws, so optional hooks such as updateAction and closeMenu go
// through here.
void Run(const std::function<void()>& action) {
  if (action) action();
}

// Counters that the prestige reset is handed when the scene has none of its own: they count nothing.
struct NoStatistics final : StatisticsRecorder {
  void AddStatistics(StatisticsCategory, const InfiniteFloat&) override {}
};
struct NoMissions final : MissionCounter {
  void AddMissionCount(MissionCategory) override {}
};

template <class T>
T ReadSetting(const std::string& tag, const T& fallback) {
  // A setting that cannot be read must not stop the opening, so an exception ends in the caller's
  // default and a warning.
  try {
    return LoadFromAnyGeneration<T>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, tag, fallback);
  } catch (const std::exception& e) {
    platform::Log::Warning("The setting \"{}\" could not be read, it stays at its default: {}", tag, e.what());
    return fallback;
  }
}

// A version that was never stored and one that cannot be read both come back as nullopt, so
// callers handle a single "not known" case.
std::optional<std::string> StoredReleasedVersion() {
  try {
    if (VorelStorageManager::Exists(VorelStorageFilename::Settings_Data, Const::ReleasedVersionTag))
      return VorelStorageManager::Load<std::string>(VorelStorageFilename::Settings_Data, Const::ReleasedVersionTag);
  } catch (const std::exception& e) {
    platform::Log::Warning("The released version could not be read: {}", e.what());
  }
  return std::nullopt;
}

SimpleDeviceOrientation Simplify(platform::DeviceOrientation o) {
  using O = platform::DeviceOrientation;
  if (o == O::Portrait || o == O::PortraitUpsideDown) return SimpleDeviceOrientation::Portrait;
  if (o == O::LandscapeLeft || o == O::LandscapeRight) return SimpleDeviceOrientation::Landscape;
  // Positions that are neither upright nor sideways, such as a device lying flat, end here.
  return SimpleDeviceOrientation::Unkown;
}

}  // namespace

// ---- Creation and the opening sequence ----

Player* GameManager::Hero() const { return battle && battle->hero ? battle->hero.Get() : nullptr; }
BackgroundManager* GameManager::Background() const {
  return battle && battle->background ? battle->background.Get() : nullptr;
}

void GameManager::Comeback() {
  if (battle && battle->comeback) battle->comeback->Comeback();
}

void GameManager::ShowCutIn(int stage, CutInCategory category, std::function<void()> ended) {
  // The tutorial is chosen by category alone; the others by stage, narrowed to one category. The
  // span points at this function's own parameter, so it is valid only during the ShowScene call.
  if (category == CutInCategory::Tutorial)
    CutInManager::ShowScene(category, std::move(ended));
  else
    CutInManager::ShowScene(stage, std::move(ended), std::span<const CutInCategory>(&category, 1));
}

void GameManager::UpdateNextStory() {
  if (!battle || !battle->nextStory) return;
  // The live stage count goes first because the save record only catches up at the next save; the
  // record serves when the scene has no stage manager.
  const int stage = battle->stage ? battle->stage->StageCount() : GameDataManager::GameData().stageCount;
  battle->nextStory->UpdateUI(CutInManager::GetNextStoryCutIn(stage));
}

void GameManager::Awake() {
  // An instance turned away here must not go on: the lines below consume one-time tags and reset
  // the shared game logic.
  if (CheckInstance()) return;
  if (appVersion.empty()) appVersion = platform::Application::Version();
  if (battle && battle->regularlyBonus) battle->regularlyBonus->HideRegularlyBonusCharacter();
  GameLogic::AllReset();
  // The tag is read and removed at once, so the tutorial belongs to this load of the scene only;
  // the next load finds no tag and gets false.
  isTutorial = LocalCacheManager::Load<bool>(Const::FirstPlayTag, false);
  LocalCacheManager::Remove(Const::FirstPlayTag);
  // The screen settings are applied again only after coming from a landscape scene, and the tag is
  // used up by it.
  if (LocalCacheManager::Exists(Const::TransitionFromLandscapeSceneTag)) {
    LocalCacheManager::Remove(Const::TransitionFromLandscapeSceneTag);
    ApplyScreenSettings();
  }
}

void GameManager::ApplyScreenSettings() {
  auto state = static_cast<ScreenRotateState>(ReadSetting<int>(Const::ScreenRotateStateTag, 0));
  if (state == ScreenRotateState::LandscapeOnly) return;
  bool lowPower = ReadSetting<bool>(Const::LowPowerTag, false);
  // In low power mode below the Android 9 API level the full size is set first, the rotation is
  // changed at that size, and only then is the resolution halved. A 1080 by 2400 screen ends at
  // 540 by 1200.
  if (lowPower && NativeUtils::getAndroidApiLevel() < Const::Android9ApiLevel) {
    int width = NativeUtils::getWidth(), height = NativeUtils::getHeight();
    platform::Screen::SetResolution(width, height, true);
    ScreenExtensions::ChangeScreenRotateState(this, state);
    platform::Screen::SetResolution(width / 2, height / 2, true);
  } else {
    ScreenExtensions::ChangeScreenRotateState(this, state);
  }
}

void GameManager::Start() {
  // An instance that is not the scene's singleton must not open the game a second time.
  if (Instance() != this) return;
  openingRoutine = StartRoutine(Opening());
}

std::unique_ptr<platform::Routine> GameManager::Opening() {
  // The routine's function is entered again from its top after each NextFrame. The phase is kept
  // in the lambda so that the sprites are loaded once, and the waits for the hero and then the
  // background resume where they stopped. Everything below the waits runs in one go, in the frame
  // when both are ready.
  int phase = 0;
  return platform::Routine::FromFunction([this, phase]() mutable -> Yield {
    if (phase == 0) {
      if (BackgroundManager* land = Background()) land->LoadSprites();
      phase = 1;
    }
    if (phase == 1) {
      if (const Player* hero = Hero(); hero && !hero->IsInitialized()) return Yield::NextFrame();
      phase = 2;
    }
    if (phase == 2 && Background() && !Background()->IsInitialized()) return Yield::NextFrame();

    qv::GameData& gameData = GameDataManager::GameData();
    // A broken stored point value becomes the start value of a new run.
    InfiniteFloat storedPoint = gameData.point;
    if (!std::isfinite(storedPoint.Value())) {
      platform::Log::Warning("The stored points were not a number; the run starts with the points of a new run");
      storedPoint = GameLogic::PointAfterReincarnationCount();
    }
    Timers::CallWaitForOneFrame(this, [this, storedPoint] {
      if (battle && battle->points) battle->points->ChangePoint(storedPoint);
    });
    // The managers receive their stored values here; SaveData later copies the managers back into
    // the record, so a manager that was skipped would write its own start value over the stored
    // one.
    if (battle && battle->costumeTickets) battle->costumeTickets->ChangeCount(gameData.costumeTicketCount);
    if (battle && battle->reincarnationPoints) battle->reincarnationPoints->ChangePoint(gameData.reincarnationPoint);
    if (battle && battle->comeback) battle->comeback->HideComebackButton();

    // In the tutorial these two timers are not started here; OnEndTutorial starts them once it is
    // over.
    if (!isTutorial) {
      Timers::CallWaitForSeconds(this, checkNetworkWaitTime, [this] { CheckNetwork(); });
      Timers::CallWaitForSeconds(this, Const::FirstSleepTime - Const::SleepTime, [this] {
        if (Player* hero = Hero()) hero->SetIsSleepable(true);
      });
    }

    // OnEndReincarnation leaves this tag before it reloads the scene. It is tested before the
    // tutorial and the normal start, and removed below so that the next load opens normally.
    if (LocalCacheManager::Exists(Const::ReincarnationTag)) {
      // Hero and background run fast until OnBeginStage slows them down again, so each path that
      // speeds them up has to end there.
      if (BackgroundManager* land = Background()) land->SpeedUp();
      if (Player* hero = Hero()) hero->SpeedUp(false);
      // The scenery's end begins the stage; without a scenery the stage begins after the usual delay.
      auto withoutScenery = [this] { Timers::CallWaitForSeconds(this, startDelay, [this] { OnBeginStage(); }); };
      if (battle)
        battle->pending.showReincarnationScenery(withoutScenery);
      else
        withoutScenery();
      // The count is already raised when the scene reloads, so 1 means the first reincarnation has
      // just been made.
      if (gameData.reincarnationCount == 1 && battle && battle->tutorial)
        battle->tutorial->BeginReincarnationAccessoryGacha();
      LocalCacheManager::Remove(Const::ReincarnationTag);
      UpdateNextStory();
    } else if (isTutorial) {
      BeginTutorial();
    } else {
      if (BackgroundManager* land = Background()) land->SpeedUp();
      if (Player* hero = Hero()) hero->SpeedUp(false);
      Timers::CallWaitForSeconds(this, startDelay, [this] { BeginStageAfterDelay(); });
    }

    // Goals completed in an earlier session get their badge back at the opening, since the
    // notification flags are not part of what SaveData writes.
    if (battle && battle->achievements && battle->achievements->CheckHasCompleted()) SetAchievementNotification();
    if (battle && battle->missions && battle->missions->CheckHasCompleted()) SetMissionNotification();

    // While isOpening is set, OnApplicationPause neither saves nor marks a pause. It is cleared a
    // frame later because the points also reach their manager through a one-frame wait, and a save
    // before that would store the wrong amount.
    Timers::CallWaitForOneFrame(this, [this] {
      isOpening = false;
      Comeback();
      if (battle && battle->regularlyBonus) battle->regularlyBonus->BeginRegularlyBonusTimer();
    });

    // Before the first reincarnation the quest buttons are not touched at all. After it they show
    // with a lock and open only the description until the release stage is near. If
    // QuestReleaseStageCount were 50, 48 cleared stages would still show the lock and 49 would
    // release the quests.
    if (gameData.reincarnationCount > 0) {
      if (gameData.clearedStageCount < Const::QuestReleaseStageCount - 1) {
        for (auto& button : questButtonArray) {
          if (!button) continue;
          button->gameObject().SetActive(true);
          button->onClick().AddListener([] { QuestDescriptionDialogManager::ShowDialog(); });
        }
        for (auto& lock : questLockArray)
          if (lock) lock->SetActive(true);
      } else {
        ReleaseQuest(gameData);
      }
    }

    // The number of cleared quests is offered as a maximum and not added, so opening the scene
    // again with the same 3 quests leaves the statistic at 3.
    ReplaceMaxStatistic(battle.get(), StatisticsCategory::ClearedQuest,
                        static_cast<int>(gameData.clearedQuestIdList.size()));

    // The fade-in waits two frames, one more than the one-frame steps queued above.
    Timers::CallWaitForFrame(this, 2, [] {
      if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeIn(0.5f);
    });
    Timers::CallWaitForSeconds(this, Const::DeviceOrientationAnalyticsWaitTime, [] {
      AnalyticsManager::DeviceOrientation(Simplify(platform::Screen::GetDeviceOrientation()));
    });
    return Yield::Done();
  });
}

void GameManager::BeginStageAfterDelay() {
  const qv::GameData& gameData = GameDataManager::GameData();
  std::shared_ptr<const CutInData> cutIn;
  try {
    // The loop does not stop at a match, so if several rows shared the id the last one would be
    // used. An unreadable sheet leaves cutIn null and the stage begins without a cut-in.
    for (auto& row : GameDataManager::Sheets().GetBaseDataList<CutInData>("CutInData"))
      if (row->id == gameData.watchingCutInFirstId) cutIn = row;
  } catch (const std::exception& e) {
    platform::Log::Error("The cut-in sheet could not be read: {}", e.what());
  }
  // A begin-stage cut-in that the record still names as being watched is shown again, and the
  // stage starts only when it ends. Any other category is ignored here.
  if (cutIn && (cutIn->category == static_cast<int>(CutInCategory::BeginStage) ||
                cutIn->category == static_cast<int>(CutInCategory::BeginStageExtra))) {
    auto ended = [self = platform::Ref<GameManager>(this)] {
      // The cut-in may end after this object is gone; the Ref then tests false and nothing is
      // begun.
      if (!self) return;
      self->OnBeginStage();
      self->UpdateNextStory();
    };
    ShowCutIn(cutIn->stage, static_cast<CutInCategory>(cutIn->category), ended);
    return;
  }
  OnBeginStage();
  UpdateNextStory();
  // The ending card is for a player who comes from the ending and stands right before its stage:
  // with a release stage of 200, exactly 199 cleared stages. The tag is removed so that the card
  // shows once.
  if (LocalCacheManager::Exists(Const::FromEndingTag) && Const::EndingReleaseStage == gameData.clearedStageCount + 1) {
    LocalCacheManager::Remove(Const::FromEndingTag);
    DialogScene::Show(GameScenes::EndCardDialog);
  }
}

void GameManager::BeginTutorial() {
  if (firstPlayStageEffect && stageEffectsParent)
    platform::Instantiate(firstPlayStageEffect.Get(), stageEffectsParent.Get());
  if (Player* hero = Hero()) hero->Begin();
  auto ended = [self = platform::Ref<GameManager>(this)] {
    if (self) self->OnEndTutorial();
  };
  // The stage is not begun here. OnEndTutorial does that after the cut-in, so the cut-in's end
  // callback is what moves the game on.
  ShowCutIn(0, CutInCategory::Tutorial, ended);
}

void GameManager::OnEndTutorial() {
  if (LocalNotificationManager::ExistsInstance()) LocalNotificationManager::Instance()->RegisterNotification();
  UpdateNextStory();
  // isTutorial stays set for one more second, and until then SaveData and most of Update do
  // nothing. It has to be cleared before OnBeginStage so that the first stage is played with
  // saving on.
  Timers::CallWaitForSeconds(this, 1.0f, [this] {
    isTutorial = false;
    Timers::CallWaitForSeconds(this, Const::FirstSleepTime - Const::SleepTime, [this] {
      if (Player* hero = Hero()) hero->SetIsSleepable(true);
    });
    ScreenRotationDialogManager::ShowDialog();
    Timers::CallWaitForSeconds(this, checkNetworkWaitTime, [this] { CheckNetwork(); });
    OnBeginStage();
  });
}

// All opening paths meet here, whether they come from a delay, a cut-in, the reincarnation scenery
// or the tutorial. The fast run ends before the stage begins.
void GameManager::OnBeginStage() {
  if (Player* hero = Hero()) hero->SpeedDown();
  if (BackgroundManager* land = Background()) land->SpeedDown();
  if (battle && battle->stage) battle->stage->BeginStage();
  if (Purchaser::ExistsInstance()) Purchaser::Instance()->InitializePurchasing();
}

// ---- Every frame ----

void GameManager::Update() {
  // Play time is counted before the checks below, so the tutorial, the time the hero is dead and
  // the reincarnation all add to it. The save and unload timers stand still in those states.
  playTimer += platform::Time::deltaTime();
  if (reincarnationState != ReincarnationState::None || isTutorial) return;
  if (const Player* hero = Hero(); hero && hero->IsDead()) return;
  periodicSaveTimer += platform::Time::deltaTime();
  // The timer is set back inside SaveData, so a save made for another reason also restarts the
  // wait for the periodic one.
  if (periodicSaveTimer >= Const::PeriodicSaveTime) SaveData(true);
  periodicUnloadAssetsTimer += platform::Time::deltaTime();
  if (periodicUnloadAssetsTimer >= Const::PeriodicUnloadAssetsTime) {
    periodicUnloadAssetsTimer = 0;
    platform::Sprite::UnloadUnused();
  }
  // The hook comes last and is skipped together with the timers while the hero is dead, in the
  // tutorial and during a reincarnation.
  Run(updateAction);
}

// ---- Saving ----

void GameManager::UpdatePlayTimer() {
  // The seconds gathered since the last call are booked once and the timer starts again from zero.
  // After 12.5 seconds of play both statistics and missions get 12.5, and a second call in the
  // same frame adds nothing.
  if (playTimer <= 0) return;
  CountStatistic(battle.get(), StatisticsCategory::ActivePlayTime, InfiniteFloat(playTimer, 0));
  if (battle && battle->missions) battle->missions->AddPlayTime(playTimer);
  playTimer = 0;
}

void GameManager::SaveData(bool isPeriodicSave) {
  // Nothing is written in the tutorial, while saving is switched off, or once the reincarnation
  // has gone into the record. In the last case the managers still hold the old run, and copying
  // them would undo the reset.
  if (isTutorial || isNoSave || isReincarnationed) return;
  periodicSaveTimer = 0;
  // Each save puts the next asset unload off by one second.
  periodicUnloadAssetsTimer -= 1;
  // The play time is booked before anything is written, so the save includes the seconds up to
  // this moment.
  UpdatePlayTimer();
  if (battle && battle->specialItems) battle->specialItems->Interruption();

  qv::GameData& gameData = GameDataManager::GameData();
  gameData.lastPlayTime = PackedDateTime::Now();
  gameData.comebackBonusTime = PackedDateTime::Now();
  if (const Player* hero = Hero()) {
    // The seven hero rows, in the order of the save record's fields; while any row is missing the levels stay as
    // stored.
    const std::array<UpgradeParent*, 7> rows = hero->Rows();
    if (std::all_of(rows.begin(), rows.end(), [](const UpgradeParent* row) { return row != nullptr; })) {
      // Rows and fields are paired by index alone: rows[0] goes to miboLevel, rows[3] to
      // skillMachineGunLevel. A change of order in Hero's Rows() must be made here too, or levels
      // are stored under the wrong upgrade.
      std::array<int*, 7> fields{&gameData.miboLevel,
                                 &gameData.buffSkillPowerUpLevel,
                                 &gameData.buffSkillPointUpLevel,
                                 &gameData.skillMachineGunLevel,
                                 &gameData.skillLaserLevel,
                                 &gameData.skillCutterLevel,
                                 &gameData.buffSkillCriticalLevel};
      for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = rows[i]->Level();
    }
  }
  // From here on each value is copied only if its manager exists; otherwise the record keeps what
  // was stored before.
  if (battle && battle->points) gameData.point = battle->points->OwnPoint();
  if (battle && battle->reincarnationPoints) gameData.reincarnationPoint = battle->reincarnationPoints->OwnPoint();
  if (battle && battle->costumeTickets) gameData.costumeTicketCount = battle->costumeTickets->OwnCount();
  if (battle && battle->stage) {
    gameData.stageCount = battle->stage->StageCount();
    gameData.phaseCount = battle->stage->PhaseCountNow();
  }
  if (battle && battle->companions)
    for (const auto& row : battle->companions->Levels()) gameData.companionLevelDictionary[row.id] = row.level;
  // Levels are written by id, so entries of accessories that are not in the list stay as they are.
  if (battle && battle->accessories)
    for (const auto& row : battle->accessories->UpgradeList())
      if (row) gameData.reincarnationAccessoryLevelDictionary[row->ID()] = row->Level();

  // The order matters: the old run's final values are in the record by now, and Reincarnation
  // works on them and on the stage count just copied. isReincarnationed is set first, so that no
  // later save copies the old run's managers over the new record.
  if (reincarnationState != ReincarnationState::None) {
    isReincarnationed = true;
    try {
      NoStatistics noStatistics;
      NoMissions noMissions;
      StatisticsRecorder& statistics =
          battle && battle->statistics ? static_cast<StatisticsRecorder&>(*battle->statistics) : noStatistics;
      MissionCounter& missions =
          battle && battle->missions ? static_cast<MissionCounter&>(*battle->missions) : noMissions;
      gameData.Reincarnation(statistics, missions, reincarnationState, gameData.stageCount);
    } catch (const std::exception& e) {
      platform::Log::Error("The reincarnation could not be written into the save record: {}", e.what());
    }
    AnalyticsManager::Reincarnation(gameData);
    GameLogic::AllReset();
  }
  // Only the saves on pausing, on leaving and after events refresh the statistics; the timed save
  // skips this step.
  if (!isPeriodicSave && battle && battle->statistics) battle->statistics->UpdateStatistics();

  try {
    GameDataManager::SaveGameData();
    // Counted after the write, so a save that threw is not included.
    ++savesWritten;
  } catch (const std::exception& e) {
    // The run goes on; the next save tries again.
    platform::Log::Error("The game could not be saved: {}", e.what());
  }
}

// ---- Pause, resume, destruction ----

void GameManager::OnApplicationPause(bool paused) {
  if (Instance() != this) return;
  if (paused) {
    // isPause is left unset here, so the resume that follows a pause during the opening is ignored
    // as well.
    if (isOpening) return;
    isPause = true;
    SaveData(false);
    // The version known remotely is stored while pausing, and CheckNetwork compares the app's
    // version with the stored one. A newer release can therefore be noticed as early as the next
    // resume.
    std::string remote = URemoteManager::ExistsInstance() ? URemoteManager::Instance()->getRemoteVersionCode()
                                                          : std::string(URemoteManager::DEFUALT_VERSION_CODE);
    if (auto store = VersionUpCheck::VersionToStore(remote, StoredReleasedVersion())) {
      try {
        VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::ReleasedVersionTag, *store);
      } catch (const std::exception& e) {
        platform::Log::Warning("The released version could not be stored: {}", e.what());
      }
    }
    StopTimeChecks();
    return;
  }
  // A resume counts only if its pause was accepted above.
  if (!isPause) return;
  isPause = false;
  if (isTutorial) return;
  // The comeback bonus measures from the time that the save on pausing has just written; the
  // network check starts anew because the pause stopped any running one.
  Comeback();
  CheckNetwork();
}

// The scene's last save runs while every manager it reads (points, stage, levels) still exists; a scene object
// destroyed on its own (tests, a failed build) saves on its way out.
void GameManager::OnSceneUnloading() { SaveOnLeaving(); }

void GameManager::OnDestroy() {
  // The save needs Instance() to be this object, so it comes before the base class ends the
  // singleton.
  SaveOnLeaving();
  SceneSingleton<GameManager>::OnDestroy();
}

void GameManager::SaveOnLeaving() {
  // Unloading the scene and destroying the object both arrive here. The flag lets only the first
  // one save, when the other managers are still there; a second save could read managers that are
  // already gone.
  if (savedOnLeaving_ || Instance() != this) return;
  savedOnLeaving_ = true;
  StopTimeChecks();
  SaveData(false);
}

void GameManager::StopTimeChecks() {
  // The handle is held only while a check has not answered, or after it until the next check.
  // dailyBonusChecking tells the two apart: once the check has answered, the dialog may be open
  // and the bonus must stay marked as showing.
  if (dailyBonusTimeValidate) {
    dailyBonusTimeValidate->Remove();
    dailyBonusTimeValidate.reset();
    // A check stopped before it answered leaves the bonus for the next check.
    if (dailyBonusChecking) isShowingDailyBonus = false;
  }
  dailyBonusChecking = false;
  // The removed check would have opened the shop buttons again in its answer, so that has to be
  // done here, or they would stay shut.
  if (shopTimeValidate) {
    shopTimeValidate->Remove();
    shopTimeValidate.reset();
    for (auto& button : shopButtonArray)
      if (button) button->SetInteractable(true);
  }
}

// ---- Network, version and the daily bonus ----

std::shared_ptr<TimeValidateCoroutine> GameManager::StartTimeValidation(
    std::function<void(TimeValidationResult)> callback) {
  // Without a validator the callback runs before this function returns, and the handle is null.
  // Callers must therefore be ready for an answer that comes before they have the handle.
  if (TimeValidator::ExistsInstance()) return TimeValidator::Instance()->TimeValidation(std::move(callback));
  callback(TimeValidationResult::Success);
  return nullptr;
}

void GameManager::CheckNetwork() {
  // The checks run from the most pressing down, and the first that applies ends the call: a needed
  // update, then a missing network, then the daily bonus. At most one of these dialogs is opened
  // directly per check.
  if (VersionUpCheck::NeedsVersionUp(appVersion, StoredReleasedVersion())) {
    VersionUpDialogManager::ShowDialog();
    return;
  }
  if (!platform::Reachability::IsReachable()) {
    TimeValidateDialogManager::ShowDialog();
    return;
  }
  if (GameDataManager::GameData().IsReceivableDailyBonus()) DailyBonus();
}

void GameManager::DailyBonus(std::function<void(bool)> callback) {
  // The mark covers the whole way from the time check to the closed dialog, so a second request in
  // between is dropped, and its callback is not called.
  if (isShowingDailyBonus) return;
  isShowingDailyBonus = true;
  StopCoroutine(dailyBonusTimeValidate);
  // Set before the check starts because the answer may come at once; set afterwards, it would stay
  // on after a check that is already over.
  dailyBonusChecking = true;
  auto self = platform::Ref<GameManager>(this);
  auto handle = StartTimeValidation([self, callback = std::move(callback)](TimeValidationResult result) {
    if (!self) return;
    self->dailyBonusChecking = false;
    // A check that timed out counts as passed, so a slow time source does not hold the bonus back.
    // Other results clear the mark and leave the bonus for later.
    bool valid = result == TimeValidationResult::Success || result == TimeValidationResult::TimeOut;
    if (valid) {
      DailyBonusDialogManager::ShowDialog(true, [receipt = self->DailyBonusReceiptOfScene()] { receipt.Run(); });
    } else {
      platform::Log::Info("The time check answered {}: the daily bonus waits for the next check", ToString(result));
      self->isShowingDailyBonus = false;
      TimeValidateDialogManager::ShowDialog();
    }
    if (callback) callback(valid);
    AnalyticsManager::TimeValidate(GameDataManager::GameData(), result);
  });
  // If the answer has already come, the handle is dropped, since there is nothing left to stop.
  if (dailyBonusChecking) dailyBonusTimeValidate = std::move(handle);
}

// The dialog lives in a scene of its own, so the receipt hands it closures that hold this manager
// by Ref and do nothing once it is gone. Only finished clears isShowingDailyBonus after a shown
// bonus, so it has to run before another bonus can appear.
DailyBonusReceipt GameManager::DailyBonusReceiptOfScene() {
  auto self = platform::Ref<GameManager>(this);
  DailyBonusReceipt receipt;
  // With no present manager the presented callback is still called, or the steps waiting for it
  // would never go on.
  receipt.bonusPresent = [self](int bonusDataId, std::function<void()> presented) {
    if (self && self->battle && self->battle->bonusPresent)
      self->battle->bonusPresent->BonusPresent(bonusDataId, std::move(presented));
    else if (presented)
      presented();
  };
  receipt.saveData = [self] {
    if (self) self->SaveData(false);
  };
  receipt.dailyBonusAutoTap = [self] {
    if (self && self->battle && self->battle->specialItems) self->battle->specialItems->DailyBonusAutoTap();
  };
  receipt.finished = [self] {
    if (self) self->isShowingDailyBonus = false;
  };
  return receipt;
}

// ---- The shop and the quest ----

void GameManager::OnOpenShop() {
  // The buttons stay shut during the check, so repeated taps cannot start several. The answer or
  // StopTimeChecks opens them again.
  for (auto& button : shopButtonArray)
    if (button) button->SetInteractable(false);
  if (shopTimeValidate) shopTimeValidate->Remove();
  auto self = platform::Ref<GameManager>(this);
  // The flag is shared with the callback because the answer may arrive inside StartTimeValidation.
  // The handle is then not stored, and shopTimeValidate stays empty.
  auto answered = std::make_shared<bool>(false);
  auto handle = StartTimeValidation([self, answered](TimeValidationResult result) {
    *answered = true;
    if (!self) return;
    self->shopTimeValidate.reset();
    for (auto& button : self->shopButtonArray)
      if (button) button->SetInteractable(true);
    // As with the daily bonus, a timeout lets the player through; other results show a message,
    // provided the texts are available.
    if (result == TimeValidationResult::Success || result == TimeValidationResult::TimeOut)
      DialogScene::Show(GameScenes::Shop);
    else if (LanguageManager::ExistsInstance())
      PurchaseInformationDialog::ShowDialog(LanguageManager::Instance()->GetWordUI(OpenShopFailedTitleTextId),
                                            LanguageManager::Instance()->GetWordUI(OpenShopFailedTextId));
  });
  if (!*answered) shopTimeValidate = std::move(handle);
}

void GameManager::ReleaseQuest(const qv::GameData& gameData) {
  for (auto& button : questButtonArray) {
    if (!button) continue;
    button->gameObject().SetActive(true);
    // The old listeners go first, so a tap opens only the quest list and a repeated call does not
    // add a second listener.
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([] { QuestDialogManager::ShowDialog(); });
  }
  bool open = false;
  try {
    const auto& cleared = gameData.clearedQuestIdList;
    auto isCleared = [&cleared](int id) { return std::find(cleared.begin(), cleared.end(), id) != cleared.end(); };
    // A quest waits when its stage is reached, its required quest is cleared and it is not cleared
    // itself; a questId of 0 or less requires none. A row with id 5, stage 100 and questId 4
    // lights the glow at 120 cleared stages if 4 is in the cleared list and 5 is not.
    for (auto& row : GameDataManager::Sheets().GetBaseDataList<QuestData>("QuestData"))
      if (gameData.clearedStageCount >= row->stage && (row->questId <= 0 || isCleared(row->questId)) &&
          !isCleared(row->id))
        open = true;
  } catch (const std::exception& e) {
    platform::Log::Error("The quest sheet could not be read: {}", e.what());
  }
  for (auto& effect : questEffectArray)
    if (effect) effect->SetActive(open);
}

// The release during play: the buttons are already shown with their locks, so only the listeners,
// locks and glow change. The glow is switched on without reading the sheet.
void GameManager::ReleaseQuestFirst() {
  for (auto& button : questButtonArray) {
    if (!button) continue;
    button->onClick().RemoveAllListeners();
    // The description first; its close opens the quest dialog.
    button->onClick().AddListener([] { QuestDescriptionDialogManager::ShowDialog(QuestDialogManager::ShowDialog); });
  }
  for (auto& lock : questLockArray)
    if (lock) lock->SetActive(false);
  for (auto& effect : questEffectArray)
    if (effect) effect->SetActive(true);
}

// Skills that are not initialized yet are left out, and the result is 0 when none is ready.
float GameManager::GetMaxSkillCooldownTime() const {
  float longest = 0;
  if (battle)
    for (const auto& skill : battle->skills)
      if (skill && skill->IsInitialized()) longest = std::max(longest, skill->CooldowningTime());
  return longest;
}

// ---- Badges ----

void GameManager::SetBadges(std::vector<platform::Ref<platform::Animator>>& animators, bool on) {
  // Badges on inactive objects are skipped and miss the change. The wish is therefore kept in the
  // has flags, and the Update methods can apply it again once the objects are active.
  for (auto& animator : animators)
    if (animator && animator->gameObject().activeInHierarchy()) animator->SetBool("HasNotification", on);
}

void GameManager::SetAchievementNotification() {
  hasAchievementNotification = true;
  UpdateAchievementNotification();
}
void GameManager::ResetAchievementNotification() {
  hasAchievementNotification = false;
  UpdateAchievementNotification();
}
void GameManager::UpdateAchievementNotification() {
  SetBadges(achievementNotificationAnimatorArray, hasAchievementNotification);
}
void GameManager::SetMissionNotification() {
  hasMissionNotification = true;
  UpdateMissionNotification();
}
void GameManager::ResetMissionNotification() {
  hasMissionNotification = false;
  UpdateMissionNotification();
}
void GameManager::UpdateMissionNotification() { SetBadges(missionNotificationAnimatorArray, hasMissionNotification); }

// ---- Menu ----

void GameManager::OnOpenAchievement() {
  // Booked before the dialog opens, so that the play time in statistics and missions is current;
  // the mission and costume dialogs do the same.
  UpdatePlayTimer();
  AchievementDialogManager::ShowDialog();
}
void GameManager::OnOpenMission() {
  UpdatePlayTimer();
  MissionDialogManager::ShowDialog();
}
void GameManager::OnOpenPlayerDetails() { PlayerDetailsDialogManager::ShowDialog(); }
void GameManager::OnOpenCostumeGacha() {
  UpdatePlayTimer();
  CostumeGachaDialogManager::ShowDialog();
}
void GameManager::OnOpenSettings() { DialogScene::Show(GameScenes::SettingsDialog); }
void GameManager::OnOpenReincarnationAccessoryDescription() {
  ReincarnationAccessoryDescriptionDialogManager::ShowDialog();
}

void GameManager::OnShare() {
  auto open = [self = platform::Ref<GameManager>(this)] {
    if (self) ShareDialogManager::ShowDialog();
  };
  // The dialog is opened from the capture's last callback, or directly when there is no screenshot
  // manager.
  if (ScreenShotManager::ExistsInstance())
    ScreenShotManager::Instance()->CaptureScreenShot([] {}, [] {}, open);
  else
    open();
}

void GameManager::OnReincarnation() {
  // Once a reincarnation has begun, the state stays set until the scene is loaded again, so it
  // cannot be asked for twice.
  if (reincarnationState != ReincarnationState::None) return;
  auto self = platform::Ref<GameManager>(this);
  auto confirmed = [self] {
    DialogManager::ResetAll();
    if (self && self->battle && self->battle->enemies) self->battle->enemies->Reincarnation();
  };
  auto closed = [self](bool showedAd) {
    // The state is tested again because the dialog closes later than it was opened. Setting it
    // stops the timers in Update and makes the next SaveData write the reincarnation, with the
    // kind chosen by whether an ad was shown.
    if (!self || self->reincarnationState != ReincarnationState::None) return;
    self->reincarnationState = showedAd ? ReincarnationState::ShowedAd : ReincarnationState::Default;
    // Scene input goes off and the menu closes before the hero starts its part, so no tap reaches
    // the old run any more.
    SceneInput::SetEnabled(false);
    Run(self->closeMenu);
    if (Player* hero = self->Hero()) hero->Reincarnation();
  };
  ReincarnationConfirmDialogManager::ShowDialog(confirmed, closed);
}

void GameManager::OnEndReincarnationHarvest() {
  if (battle) battle->pending.showReincarnationHarvest();
}

void GameManager::OnEndReincarnation() {
  // The lambda captures nothing, so it can run at the end of the fade whatever has become of this
  // object.
  auto reload = [] {
    // The tag must be in the cache before the scene loads, because Opening chooses its path by it.
    LocalCacheManager::Save(Const::ReincarnationTag, true);
    try {
      VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::PlayerUpCountTag, kUpCountOne);
      VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::CompanionUpCountTag, kUpCountOne);
    } catch (const std::exception& e) {
      platform::Log::Warning("The up-counts could not be reset: {}", e.what());
    }
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
  };
  if (FadeManager::ExistsInstance())
    FadeManager::Instance()->FadeOut(0.5f, reload);
  else
    reload();
}

}  // namespace qv
