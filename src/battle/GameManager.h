#pragma once
// The driver of the main scene: prepares the run on creation, runs the opening sequence on the first frames,
// counts play time, saves every minute of game time, frees unused assets every 123 s, commits a reincarnation
// into the save record, reacts to pause and resume, checks the released version, the network and the daily
// bonus, opens the dialogs of the menu buttons, releases the quest mode and keeps the achievement and mission
// badges. The battle's other managers are reached through its context.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "battle/MainBattle.h"
#include "core/extensions/SceneSingleton.h"
#include "core/masterdata/CutInRows.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/save/ReincarnationRules.h"
#include "core/time/TimeValidationResult.h"
#include "core/types/StatisticsCategory.h"
#include "goals/dailybonus/DailyBonusReceipt.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/UiButton.h"

namespace qv {

class BackgroundManager;
class GameData;
class Player;
class TimeValidateCoroutine;

class GameManager : public SceneSingleton<GameManager> {
 public:
  static constexpr int OpenShopFailedTitleTextId = 45001;
  static constexpr int OpenShopFailedTextId = 45002;
  static constexpr const char* DefaultAppVersion = "0.1.0";

  // Set by the scene.
  std::vector<std::string> voiceListRegularlyBonus;
  platform::Ref<platform::GameObject> firstPlayStageEffect;  // a template, copied under stageEffectsParent
  platform::Ref<platform::Transform> stageEffectsParent;
  float checkNetworkWaitTime = 2.0f;
  float startDelay = 2.0f;
  std::vector<platform::Ref<platform::Animator>> achievementNotificationAnimatorArray;
  std::vector<platform::Ref<platform::Animator>> missionNotificationAnimatorArray;
  std::vector<platform::Ref<platform::Button>> shopButtonArray;
  std::vector<platform::Ref<platform::Button>> questButtonArray;
  std::vector<platform::Ref<platform::GameObject>> questLockArray;
  std::vector<platform::Ref<platform::GameObject>> questEffectArray;
  std::function<void()> closeMenu;

  // The main scene's context (bound when the scene is built).
  std::shared_ptr<MainBattle> battle;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;
  void OnSceneUnloading() override;

  // The action run at the end of every counted frame (the regular-bonus visitor's tap check); empty for none.
  void SetUpdateAction(std::function<void()> action) { updateAction = std::move(action); }
  void SaveData(bool isPeriodicSave);
  void SetNoSave() { isNoSave = true; }
  void CheckNetwork();
  void DailyBonus(std::function<void(bool)> callback = {});
  void OnBeginStage();
  float GetMaxSkillCooldownTime() const;
  void ReleaseQuest(const GameData& gameData);
  void ReleaseQuestFirst();
  void UpdatePlayTimer();

  // Badges.
  void SetAchievementNotification();
  void ResetAchievementNotification();
  void UpdateAchievementNotification();
  void SetMissionNotification();
  void ResetMissionNotification();
  void UpdateMissionNotification();

  // Menu.
  void OnOpenAchievement();
  void OnOpenMission();
  void OnOpenPlayerDetails();
  void OnOpenCostumeGacha();
  void OnOpenSettings();
  void OnOpenReincarnationAccessoryDescription();
  void OnOpenShop();
  void OnShare();
  void OnReincarnation();
  void OnEndReincarnationHarvest();
  void OnEndReincarnation();

  // The tutorial.
  void BeginTutorial();
  void OnEndTutorial();

  bool IsTutorial() const { return isTutorial; }
  bool IsOpening() const { return isOpening; }
  bool IsPause() const { return isPause; }
  bool IsNoSave() const { return isNoSave; }
  bool IsReincarnationed() const { return isReincarnationed; }
  bool IsShowingDailyBonus() const { return isShowingDailyBonus; }
  bool HasAchievementNotification() const { return hasAchievementNotification; }
  bool HasMissionNotification() const { return hasMissionNotification; }
  ReincarnationState reincarnation() const { return reincarnationState; }
  float PlayTimer() const { return playTimer; }
  float PeriodicSaveTimer() const { return periodicSaveTimer; }
  float PeriodicUnloadAssetsTimer() const { return periodicUnloadAssetsTimer; }
  int SavesWritten() const { return savesWritten; }

  // The app's version as compared with "ReleasedVersion" (the build's version unless set).
  std::string appVersion;

 private:
  // The last save of the scene, once, whichever of unloading and destruction comes first.
  void SaveOnLeaving();
  bool savedOnLeaving_ = false;
  std::unique_ptr<platform::Routine> Opening();
  void ApplyScreenSettings();
  void BeginStageAfterDelay();
  // The receipt the daily-bonus calendar runs once it has closed, on this scene's presenter and save.
  DailyBonusReceipt DailyBonusReceiptOfScene();
  std::shared_ptr<TimeValidateCoroutine> StartTimeValidation(std::function<void(TimeValidationResult)> callback);
  void StopTimeChecks();
  // The offline credit, when the rewards are built.
  void Comeback();
  // The scene's hero, when it is built.
  Player* Hero() const;
  BackgroundManager* Background() const;
  // The story scene of `category` (the stage's own, or the tutorial's), calling back when it has ended.
  void ShowCutIn(int stage, CutInCategory category, std::function<void()> ended);
  // The next-story label, after the stage in force.
  void UpdateNextStory();
  static void SetBadges(std::vector<platform::Ref<platform::Animator>>& animators, bool on);

  float playTimer = 0;
  float periodicSaveTimer = 0;
  float periodicUnloadAssetsTimer = 0;
  std::function<void()> updateAction;
  ReincarnationState reincarnationState = ReincarnationState::None;
  bool isTutorial = false;
  bool isNoSave = false;
  bool isOpening = true;
  bool isShowingDailyBonus = false;
  bool isPause = false;
  bool isReincarnationed = false;
  bool dailyBonusChecking = false;
  bool hasAchievementNotification = false;
  bool hasMissionNotification = false;
  int savesWritten = 0;
  std::shared_ptr<TimeValidateCoroutine> dailyBonusTimeValidate;
  std::shared_ptr<TimeValidateCoroutine> shopTimeValidate;
  platform::RoutineHandle openingRoutine;
};

}  // namespace qv
