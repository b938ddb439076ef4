#include "battle/GameManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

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
#include "platform/io/Log.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/services/Reachability.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/scenes/FadeManager.h"
#include "presentation/scenes/GameScenes.h"
#include "presentation/scenes/TransitionManager.h"
#include "rules/GameLogic.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/LocalNotificationManager.h"
#include "services/device/ScreenRotationDialogManager.h"
#include "services/device/ScreenShotManager.h"
#include "services/device/ShareDialogManager.h"
#include "services/remote/URemoteManager.h"
#include "services/remote/VersionUpCheck.h"
#include "services/remote/VersionUpDialogManager.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {

using platform::Yield;
using Timers = SceneTimerExtensions;

namespace {

// The cut-in categories that begin a stage.
constexpr int kCutInTutorial = 1, kCutInBeginStage = 2, kCutInBeginStageExtra = 4;
// The up-count the upgrade rows start a new run with (one level per tap).
constexpr int kUpCountOne = 0;

bool Ready(const std::function<bool()>& check) { return !check || check(); }
void Run(const std::function<void()>& action) {
  if (action) action();
}

// Counters that the prestige reset is handed until the goals take it over: they count nothing.
struct NoStatistics final : StatisticsRecorder {
  void AddStatistics(StatisticsCategory, const InfiniteFloat&) override {}
};
struct NoMissions final : MissionCounter {
  void AddMissionCount(MissionCategory) override {}
};

// The dialog's scene in the dialog queue.
void OpenSceneDialog(GameScenes scene) {
  DialogManager::ShowDialog([scene] {
    if (TransitionManager::ExistsInstance())
      TransitionManager::Instance()->LoadSceneAdditive(scene, SceneType::Default);
  });
}

template <class T>
T ReadSetting(const std::string& tag, const T& fallback) {
  try {
    return LoadFromAnyGeneration<T>(VorelStorageFilename::Settings_Data, StorageFilename::SettingsData, tag, fallback);
  } catch (const std::exception& e) {
    platform::Log::Warning("The setting \"{}\" could not be read, it stays at its default: {}", tag, e.what());
    return fallback;
  }
}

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
  return SimpleDeviceOrientation::Unkown;
}

}  // namespace

// ---- Creation and the opening sequence ----

void GameManager::Awake() {
  if (CheckInstance()) return;
  if (appVersion.empty()) appVersion = platform::Application::Version();
  Run(links.hideRegularlyBonusCharacter);
  GameLogic::AllReset();
  isTutorial = LocalCacheManager::Load<bool>(Const::FirstPlayTag, false);
  LocalCacheManager::Remove(Const::FirstPlayTag);
  if (LocalCacheManager::Exists(Const::TransitionFromLandscapeSceneTag)) {
    LocalCacheManager::Remove(Const::TransitionFromLandscapeSceneTag);
    ApplyScreenSettings();
  }
}

void GameManager::ApplyScreenSettings() {
  auto state = static_cast<ScreenRotateState>(ReadSetting<int>(Const::ScreenRotateStateTag, 0));
  if (state == ScreenRotateState::LandscapeOnly) return;
  bool lowPower = ReadSetting<bool>(Const::LowPowerTag, false);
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
  if (Instance() != this) return;
  openingRoutine = StartRoutine(Opening());
}

std::unique_ptr<platform::Routine> GameManager::Opening() {
  int phase = 0;
  return platform::Routine::FromFunction([this, phase]() mutable -> Yield {
    if (phase == 0) {
      Run(links.loadBackgroundSprites);
      phase = 1;
    }
    if (phase == 1) {
      if (!Ready(links.isPlayerReady)) return Yield::NextFrame();
      phase = 2;
    }
    if (phase == 2 && !Ready(links.isBackgroundReady)) return Yield::NextFrame();

    qv::GameData& gameData = GameDataManager::GameData();
    // A broken stored point value becomes the start value of a new run.
    InfiniteFloat storedPoint = gameData.point;
    if (!std::isfinite(storedPoint.Value())) {
      platform::Log::Warning("The stored points were not a number; the run starts with the points of a new run");
      storedPoint = GameLogic::PointAfterReincarnationCount();
    }
    Timers::CallWaitForOneFrame(this, [storedPoint] {
      if (PointManager::ExistsInstance()) PointManager::Instance()->ChangePoint(storedPoint);
    });
    if (links.changeCostumeTicketCount) links.changeCostumeTicketCount(gameData.costumeTicketCount);
    if (ReincarnationPointManager::ExistsInstance())
      ReincarnationPointManager::Instance()->ChangePoint(gameData.reincarnationPoint);
    Run(links.hideComebackButton);

    if (!isTutorial) {
      Timers::CallWaitForSeconds(this, checkNetworkWaitTime, [this] { CheckNetwork(); });
      Timers::CallWaitForSeconds(this, Const::FirstSleepTime - Const::SleepTime, [this] {
        if (links.setPlayerSleepable) links.setPlayerSleepable(true);
      });
    }

    if (LocalCacheManager::Exists(Const::ReincarnationTag)) {
      Run(links.backgroundSpeedUp);
      if (links.playerSpeedUp) links.playerSpeedUp(false);
      Run(links.showReincarnationScenery);
      if (gameData.reincarnationCount == 1) Run(links.beginReincarnationAccessoryGachaTutorial);
      LocalCacheManager::Remove(Const::ReincarnationTag);
      Run(links.updateNextStory);
    } else if (isTutorial) {
      BeginTutorial();
    } else {
      Run(links.backgroundSpeedUp);
      if (links.playerSpeedUp) links.playerSpeedUp(false);
      Timers::CallWaitForSeconds(this, startDelay, [this] { BeginStageAfterDelay(); });
    }

    if (Ready(links.achievementHasCompleted) && links.achievementHasCompleted) SetAchievementNotification();
    if (Ready(links.missionHasCompleted) && links.missionHasCompleted) SetMissionNotification();

    Timers::CallWaitForOneFrame(this, [this] {
      isOpening = false;
      Run(links.comeback);
      Run(links.beginRegularlyBonusTimer);
    });

    if (gameData.reincarnationCount > 0) {
      if (gameData.clearedStageCount < Const::QuestReleaseStageCount - 1) {
        for (auto& button : questButtonArray) {
          if (!button) continue;
          button->gameObject().SetActive(true);
          button->onClick().AddListener(
              [this] { OpenDialog(links.openQuestDescription, static_cast<int>(GameScenes::QuestDescriptionDialog)); });
        }
        for (auto& lock : questLockArray)
          if (lock) lock->SetActive(true);
      } else {
        ReleaseQuest(gameData);
      }
    }

    if (battle)
      battle->pending.replaceMaxStatistics(
          StatisticsCategory::ClearedQuest,
          InfiniteFloat(static_cast<std::uint64_t>(gameData.clearedQuestIdList.size())));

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
    for (auto& row : GameDataManager::Sheets().GetBaseDataList<CutInData>("CutInData"))
      if (row->id == gameData.watchingCutInFirstId) cutIn = row;
  } catch (const std::exception& e) {
    platform::Log::Error("The cut-in sheet could not be read: {}", e.what());
  }
  if (cutIn && (cutIn->category == kCutInBeginStage || cutIn->category == kCutInBeginStageExtra)) {
    auto ended = [self = platform::Ref<GameManager>(this)] {
      if (!self) return;
      self->OnBeginStage();
      Run(self->links.updateNextStory);
    };
    if (links.showCutIn)
      links.showCutIn(cutIn->stage, cutIn->category, ended);
    else
      ended();
    return;
  }
  OnBeginStage();
  Run(links.updateNextStory);
  if (LocalCacheManager::Exists(Const::FromEndingTag) && Const::EndingReleaseStage == gameData.clearedStageCount + 1) {
    LocalCacheManager::Remove(Const::FromEndingTag);
    OpenDialog(links.openEndCard, static_cast<int>(GameScenes::EndCardDialog));
  }
}

void GameManager::BeginTutorial() {
  if (firstPlayStageEffect && stageEffectsParent)
    platform::Instantiate(firstPlayStageEffect.Get(), stageEffectsParent.Get());
  Run(links.playerBegin);
  auto ended = [self = platform::Ref<GameManager>(this)] {
    if (self) self->OnEndTutorial();
  };
  if (links.showCutIn)
    links.showCutIn(0, kCutInTutorial, ended);
  else
    ended();
}

void GameManager::OnEndTutorial() {
  if (LocalNotificationManager::ExistsInstance()) LocalNotificationManager::Instance()->RegisterNotification();
  Run(links.updateNextStory);
  Timers::CallWaitForSeconds(this, 1.0f, [this] {
    isTutorial = false;
    Timers::CallWaitForSeconds(this, Const::FirstSleepTime - Const::SleepTime, [this] {
      if (links.setPlayerSleepable) links.setPlayerSleepable(true);
    });
    ScreenRotationDialogManager::ShowDialog();
    Timers::CallWaitForSeconds(this, checkNetworkWaitTime, [this] { CheckNetwork(); });
    OnBeginStage();
  });
}

void GameManager::OnBeginStage() {
  Run(links.playerSpeedDown);
  Run(links.backgroundSpeedDown);
  Run(links.beginStage);
  Run(links.initializePurchasing);
}

// ---- Every frame ----

void GameManager::Update() {
  playTimer += platform::Time::deltaTime();
  if (reincarnationState != ReincarnationState::None || isTutorial) return;
  if (links.isPlayerDead && links.isPlayerDead()) return;
  periodicSaveTimer += platform::Time::deltaTime();
  if (periodicSaveTimer >= Const::PeriodicSaveTime) SaveData(true);
  periodicUnloadAssetsTimer += platform::Time::deltaTime();
  if (periodicUnloadAssetsTimer >= Const::PeriodicUnloadAssetsTime) {
    periodicUnloadAssetsTimer = 0;
    platform::Sprite::UnloadUnused();
  }
  Run(updateAction);
}

// ---- Saving ----

void GameManager::UpdatePlayTimer() {
  if (playTimer <= 0) return;
  if (battle) battle->pending.addStatistics(StatisticsCategory::ActivePlayTime, InfiniteFloat(playTimer, 0));
  if (links.addMissionPlayTime) links.addMissionPlayTime(playTimer);
  playTimer = 0;
}

void GameManager::SaveData(bool isPeriodicSave) {
  if (isTutorial || isNoSave || isReincarnationed) return;
  periodicSaveTimer = 0;
  periodicUnloadAssetsTimer -= 1;
  UpdatePlayTimer();
  Run(links.specialItemInterruption);

  qv::GameData& gameData = GameDataManager::GameData();
  gameData.lastPlayTime = PackedDateTime::Now();
  gameData.comebackBonusTime = PackedDateTime::Now();
  if (links.heroRowLevels) {
    std::vector<int> levels = links.heroRowLevels();
    std::array<int*, 7> fields{&gameData.miboLevel,
                               &gameData.buffSkillPowerUpLevel,
                               &gameData.buffSkillPointUpLevel,
                               &gameData.skillMachineGunLevel,
                               &gameData.skillLaserLevel,
                               &gameData.skillCutterLevel,
                               &gameData.buffSkillCriticalLevel};
    for (std::size_t i = 0; i < fields.size() && i < levels.size(); ++i) *fields[i] = levels[i];
  }
  if (PointManager::ExistsInstance()) gameData.point = PointManager::Instance()->OwnPoint();
  if (ReincarnationPointManager::ExistsInstance())
    gameData.reincarnationPoint = ReincarnationPointManager::Instance()->OwnPoint();
  if (links.costumeTicketCount) gameData.costumeTicketCount = links.costumeTicketCount();
  if (links.stageCount) gameData.stageCount = links.stageCount();
  if (links.phaseCount) gameData.phaseCount = links.phaseCount();
  if (links.companionLevels)
    for (const auto& row : links.companionLevels()) gameData.companionLevelDictionary[row.id] = row.level;
  if (links.accessoryLevels)
    for (const auto& row : links.accessoryLevels()) gameData.reincarnationAccessoryLevelDictionary[row.id] = row.level;

  if (reincarnationState != ReincarnationState::None) {
    isReincarnationed = true;
    try {
      if (links.applyReincarnation) {
        links.applyReincarnation(static_cast<int>(reincarnationState), gameData.stageCount);
      } else {
        NoStatistics statistics;
        NoMissions missions;
        gameData.Reincarnation(statistics, missions, reincarnationState, gameData.stageCount);
      }
    } catch (const std::exception& e) {
      platform::Log::Error("The reincarnation could not be written into the save record: {}", e.what());
    }
    AnalyticsManager::Reincarnation(gameData);
    GameLogic::AllReset();
  }
  if (!isPeriodicSave) Run(links.updateStatistics);

  try {
    GameDataManager::SaveGameData();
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
    if (isOpening) return;
    isPause = true;
    SaveData(false);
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
  if (!isPause) return;
  isPause = false;
  if (isTutorial) return;
  Run(links.comeback);
  CheckNetwork();
}

// The scene's last save runs while every manager it reads (points, stage, levels) still exists; a scene object
// destroyed on its own (tests, a failed build) saves on its way out.
void GameManager::OnSceneUnloading() { SaveOnLeaving(); }

void GameManager::OnDestroy() {
  SaveOnLeaving();
  SceneSingleton<GameManager>::OnDestroy();
}

void GameManager::SaveOnLeaving() {
  if (savedOnLeaving_ || Instance() != this) return;
  savedOnLeaving_ = true;
  StopTimeChecks();
  SaveData(false);
}

void GameManager::StopTimeChecks() {
  if (dailyBonusTimeValidate) {
    dailyBonusTimeValidate->Remove();
    dailyBonusTimeValidate.reset();
    // A check stopped before it answered leaves the bonus for the next check.
    if (dailyBonusChecking) isShowingDailyBonus = false;
  }
  dailyBonusChecking = false;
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
  if (links.timeValidation) return links.timeValidation(std::move(callback));
  if (TimeValidator::ExistsInstance()) return TimeValidator::Instance()->TimeValidation(std::move(callback));
  callback(TimeValidationResult::Success);
  return nullptr;
}

void GameManager::CheckNetwork() {
  if (VersionUpCheck::NeedsVersionUp(appVersion, StoredReleasedVersion())) {
    if (links.openVersionUp)
      links.openVersionUp();
    else
      VersionUpDialogManager::ShowDialog();
    return;
  }
  if (!platform::Reachability::IsReachable()) {
    OpenDialog(links.openTimeValidationError, static_cast<int>(GameScenes::TimeValidateDialog));
    return;
  }
  if (GameDataManager::GameData().IsReceivableDailyBonus()) DailyBonus();
}

std::optional<std::size_t> GameManager::DailyBonusRowIndex(int dailyBonusCount, std::size_t sheetSize) {
  int count = std::max(dailyBonusCount, 0);
  int level = std::min(count / Const::DailyBonusCount, Const::MaxDailyBonusLevel - 1);
  auto index = static_cast<std::size_t>(count % Const::DailyBonusCount + level * Const::DailyBonusCount);
  if (index >= sheetSize) return std::nullopt;
  return index;
}

void GameManager::DailyBonus(std::function<void(bool)> callback) {
  if (isShowingDailyBonus) return;
  isShowingDailyBonus = true;
  if (dailyBonusTimeValidate) dailyBonusTimeValidate->Remove();
  dailyBonusChecking = true;
  auto self = platform::Ref<GameManager>(this);
  auto handle = StartTimeValidation([self, callback = std::move(callback)](TimeValidationResult result) {
    if (!self) return;
    self->dailyBonusChecking = false;
    bool valid = result == TimeValidationResult::Success || result == TimeValidationResult::TimeOut;
    if (valid) {
      auto grant = [self] {
        if (self) self->GrantDailyBonus();
      };
      if (self->links.openDailyBonus) {
        self->links.openDailyBonus(grant);
      } else {
        OpenSceneDialog(GameScenes::DailyBonusDialog);
        grant();
      }
    } else {
      self->isShowingDailyBonus = false;
      self->OpenDialog(self->links.openTimeValidationError, static_cast<int>(GameScenes::TimeValidateDialog));
    }
    if (callback) callback(valid);
    AnalyticsManager::TimeValidate(GameDataManager::GameData(), result);
  });
  if (dailyBonusChecking) dailyBonusTimeValidate = std::move(handle);
}

void GameManager::GrantDailyBonus() {
  const qv::GameData& gameData = GameDataManager::GameData();
  std::optional<int> bonusDataId;
  try {
    auto rows = GameDataManager::Sheets().GetBaseDataList<DailyBonusData>("DailyBonusData");
    if (auto index = DailyBonusRowIndex(gameData.dailyBonusCount, rows.size())) {
      int id = rows[*index]->bonusDataId;
      auto bonuses = GameDataManager::Sheets().GetBaseDataList<BonusData>("BonusData");
      if (std::any_of(bonuses.begin(), bonuses.end(), [id](const auto& b) { return b->id == id; }))
        bonusDataId = id;
      else
        platform::Log::Error("The daily bonus names the bonus {}, which the bonus sheet does not hold", id);
    } else {
      platform::Log::Error("The daily-bonus sheet has {} rows, too few for the bonus after {} days", rows.size(),
                           gameData.dailyBonusCount);
    }
  } catch (const std::exception& e) {
    platform::Log::Error("The daily-bonus sheets could not be read: {}", e.what());
  }
  auto after = [self = platform::Ref<GameManager>(this)] {
    if (self) self->AfterDailyBonusGrant();
  };
  if (bonusDataId && links.bonusPresent)
    links.bonusPresent(*bonusDataId, after);
  else
    after();
}

void GameManager::AfterDailyBonusGrant() {
  if (int gems = GameLogic::AddDailyBonusGameMoney(); gems > 0) {
    if (GameMoneyManager::ExistsInstance())
      GameMoneyManager::Instance()->Charge(gems);
    else
      GameMoneyWalletManager::Charge(gems);
  }
  if (InfiniteFloat rp = GameLogic::AddDailyBonusReincarnationPoint(); rp > InfiniteFloat::Zero()) {
    if (ReincarnationPointManager::ExistsInstance()) ReincarnationPointManager::Instance()->AddPoint(rp, true);
  }
  if (InfiniteFloat points = GameLogic::AddDailyBonusPoint(); points > InfiniteFloat::Zero()) {
    if (PointManager::ExistsInstance()) PointManager::Instance()->AddPoint(points);
  }
  if (GameLogic::AddDailyBonusAutoTap() > 0) Run(links.dailyBonusAutoTap);
  qv::GameData& gameData = GameDataManager::GameData();
  gameData.dailyBonusCount += 1;
  gameData.lastDailyBonusTime = PackedDateTime::Now();
  AnalyticsManager::DailyBonus(gameData, gameData.dailyBonusCount);
  isShowingDailyBonus = false;
}

// ---- The shop and the quest ----

void GameManager::OnOpenShop() {
  for (auto& button : shopButtonArray)
    if (button) button->SetInteractable(false);
  if (shopTimeValidate) shopTimeValidate->Remove();
  auto self = platform::Ref<GameManager>(this);
  auto answered = std::make_shared<bool>(false);
  auto handle = StartTimeValidation([self, answered](TimeValidationResult result) {
    *answered = true;
    if (!self) return;
    self->shopTimeValidate.reset();
    for (auto& button : self->shopButtonArray)
      if (button) button->SetInteractable(true);
    if (result == TimeValidationResult::Success || result == TimeValidationResult::TimeOut)
      self->OpenDialog(self->links.openShop, static_cast<int>(GameScenes::Shop));
    else if (self->links.openPurchaseInformation)
      self->links.openPurchaseInformation(OpenShopFailedTitleTextId, OpenShopFailedTextId);
    else
      OpenSceneDialog(GameScenes::PurchaseInformationDialog);
  });
  if (!*answered) shopTimeValidate = std::move(handle);
}

void GameManager::ReleaseQuest(const qv::GameData& gameData) {
  for (auto& button : questButtonArray) {
    if (!button) continue;
    button->gameObject().SetActive(true);
    button->onClick().RemoveAllListeners();
    button->onClick().AddListener([this] { OpenDialog(links.openQuest, static_cast<int>(GameScenes::QuestDialog)); });
  }
  bool open = false;
  try {
    const auto& cleared = gameData.clearedQuestIdList;
    auto isCleared = [&cleared](int id) { return std::find(cleared.begin(), cleared.end(), id) != cleared.end(); };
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

void GameManager::ReleaseQuestFirst() {
  for (auto& button : questButtonArray) {
    if (!button) continue;
    button->onClick().RemoveAllListeners();
    // The description first; its close opens the quest dialog.
    button->onClick().AddListener(
        [this] { OpenDialog(links.openQuestDescription, static_cast<int>(GameScenes::QuestDescriptionDialog)); });
  }
  for (auto& lock : questLockArray)
    if (lock) lock->SetActive(false);
  for (auto& effect : questEffectArray)
    if (effect) effect->SetActive(true);
}

float GameManager::GetMaxSkillCooldownTime() const {
  return links.maxSkillCooldownTime ? std::max(0.0f, links.maxSkillCooldownTime()) : 0.0f;
}

// ---- Badges ----

void GameManager::SetBadges(std::vector<platform::Ref<platform::Animator>>& animators, bool on) {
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

void GameManager::OpenDialog(const std::function<void()>& slot, int gameScene) {
  if (slot)
    slot();
  else
    OpenSceneDialog(static_cast<GameScenes>(gameScene));
}

void GameManager::OnOpenAchievement() {
  UpdatePlayTimer();
  OpenDialog(links.openAchievement, static_cast<int>(GameScenes::AchievementDialog));
}
void GameManager::OnOpenMission() {
  UpdatePlayTimer();
  OpenDialog(links.openMission, static_cast<int>(GameScenes::MissionDialog));
}
void GameManager::OnOpenPlayerDetails() {
  OpenDialog(links.openPlayerDetails, static_cast<int>(GameScenes::PlayerDetailsDialog));
}
void GameManager::OnOpenCostumeGacha() {
  OpenDialog(links.openCostumeGacha, static_cast<int>(GameScenes::CostumeGachaDialog));
}
void GameManager::OnOpenSettings() { OpenDialog(links.openSettings, static_cast<int>(GameScenes::SettingsDialog)); }
void GameManager::OnOpenReincarnationAccessoryDescription() {
  OpenDialog(links.openReincarnationAccessoryDescription,
             static_cast<int>(GameScenes::ReincarnationAccessoryDescriptionDialog));
}

void GameManager::OnShare() {
  auto open = [self = platform::Ref<GameManager>(this)] {
    if (!self) return;
    if (self->links.openShare)
      self->links.openShare();
    else
      ShareDialogManager::ShowDialog();
  };
  if (ScreenShotManager::ExistsInstance())
    ScreenShotManager::Instance()->CaptureScreenShot([] {}, [] {}, open);
  else
    open();
}

void GameManager::OnReincarnation() {
  if (reincarnationState != ReincarnationState::None) return;
  auto self = platform::Ref<GameManager>(this);
  auto confirmed = [self] {
    DialogManager::ResetAll();
    if (self) Run(self->links.enemiesReincarnation);
  };
  auto closed = [self](bool showedAd) {
    if (!self || self->reincarnationState != ReincarnationState::None) return;
    self->reincarnationState = showedAd ? ReincarnationState::ShowedAd : ReincarnationState::Default;
    if (self->setInputEnabled) self->setInputEnabled(false);
    Run(self->closeMenu);
    Run(self->links.playerReincarnation);
  };
  if (links.openReincarnationConfirm)
    links.openReincarnationConfirm(confirmed, closed);
  else
    OpenSceneDialog(GameScenes::ReincarnationConfirmDialog);
}

void GameManager::OnEndReincarnationHarvest() { Run(links.showReincarnationHarvest); }

void GameManager::OnEndReincarnation() {
  auto reload = [] {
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
