// The main scene's driver on a headless screen with an empty data folder: saving and its guards, the
// reincarnation write, pause and resume around the opening, the stored points, the daily bonus and the version
// check. The driver reaches a small context: the counters, the comeback credit, the stage's enemy panel and, when a
// test asks, a hero; the network-time check is the persistent object's, answered when the test says so.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "battle/GameManager.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/companion/ReleasedCompanion.h"
#include "battle/hero/Player.h"
#include "battle/stage/StageManager.h"
#include "core/StorageFixture.h"
#include "core/save/GameDataManager.h"
#include "core/save/LocalCacheManager.h"
#include "core/save/VorelStorageManager.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "currency/ReincarnationPointManager.h"
#include "goals/achievements/AchievementManager.h"
#include "goals/dailybonus/DailyBonusDialogManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "growth/reincarnation/ReincarnationConfirmDialogManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/io/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/services/Reachability.h"
#include "presentation/dialogs/DialogManager.h"
#include "presentation/localization/LanguageManager.h"
#include "rules/GameLogic.h"
#include "services/purchase/PurchaseInformationDialog.h"
#include "services/time/TimeValidator.h"
#include "services/wallet/GameMoneyWalletManager.h"

namespace qv {
// Huge numbers compare field by field here.
static bool operator==(InfiniteFloat a, InfiniteFloat b) { return a.Equals(b); }
}  // namespace qv

using namespace qv;
using namespace qv::platform;

namespace {

class GameManagerTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    // An existing player who has had today's bonus.
    GameDataManager::GameData().lastDailyBonusTime = PackedDateTime::Now();
    // The network-time check answers when the test says so.
    validator = GameObject::Create("TimeValidator")->AddComponent<TimeValidator>();
    validator->HoldAnswer();
    // With a companion earning, the comeback credit reads the clock once each time it is credited.
    comeback = GameObject::Create("ComebackBonusManager")->AddComponent<ComebackBonusManager>();
    comeback->battle = battle;
    comeback->utcNow = [this] {
      ++comebacks;
      return PackedDateTime::Now();
    };
    battle->companions = qv::testing::MakeCompanionsWithFox(1);
    // The stage shows its enemy panel when it begins.
    stage = GameObject::Create("StageManager")->AddComponent<StageManager>();
    enemyPanel = GameObject::Create("EnemyInfo");
    stage->enemyInfoObjectArray = {enemyPanel};
    battle->comeback = comeback;
    battle->stage = stage;
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    storage.TearDown();
  }

  // The driver bound to the context.
  GameManager* Make() {
    points = GameObject::Create("PointManager")->AddComponent<PointManager>();
    reincarnationPoints = GameObject::Create("ReincarnationPointManager")->AddComponent<ReincarnationPointManager>();
    auto* object = GameObject::Create("GameManager");
    manager = object->AddComponent<GameManager>();
    manager->battle = battle;
    battle->points = points;
    battle->reincarnationPoints = reincarnationPoints;
    return manager;
  }
  // A hero in the context, not ready until the test marks him loaded (he never starts here).
  Player* MakeHero() {
    auto* object = GameObject::Create("Player");
    object->SetActive(false);
    auto* hero = object->AddComponent<Player>();
    hero->battle = battle;
    battle->hero = hero;
    return hero;
  }
  // The lines of that level holding the text.
  int Logged(LogLevel level, std::string_view text) const {
    const auto lines = log.Texts(level);
    return static_cast<int>(std::count_if(
        lines.begin(), lines.end(), [text](const std::string& line) { return line.find(text) != std::string::npos; }));
  }
  // The dialogs of that scene asked for so far: with no scene service here, each one's turn logs that its scene
  // could not be loaded.
  int DialogsAskedFor(std::string_view scene) const { return Logged(LogLevel::Error, "to load " + std::string(scene)); }
  int TimeErrorDialogs() const { return DialogsAskedFor("TimeValidateDialog"); }
  bool StageBegun() const { return enemyPanel->activeSelf(); }
  std::size_t TimeChecks() const { return validator->WaitingCount(); }
  // The receipt the calendar was opened with, once its turn in the queue has come.
  static std::function<void()> PendingGrant() {
    return LocalCacheManager::Load<std::function<void()>>(DailyBonusDialogManager::CallbackTag, {});
  }
  // The waiting checks answered; the next one waits again.
  void Answer(TimeValidationResult result) {
    ASSERT_GT(TimeChecks(), 0u);
    validator->Answer(result);
    validator->HoldAnswer();
  }
  // Past the opening sequence (its last step runs the frame after it).
  void OpenScene() {
    Frames(3);
    ASSERT_FALSE(manager->IsOpening());
  }
  static bool SaveFileExists() { return VorelStorageManager::Exists(VorelStorageFilename::Main_Data); }

  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
  // The scene's context the driver reaches its neighbours through.
  std::shared_ptr<MainBattle> battle = std::make_shared<MainBattle>();
  GameManager* manager = nullptr;
  PointManager* points = nullptr;
  ReincarnationPointManager* reincarnationPoints = nullptr;
  TimeValidator* validator = nullptr;
  ComebackBonusManager* comeback = nullptr;
  StageManager* stage = nullptr;
  GameObject* enemyPanel = nullptr;
  LogCapture log;
  int comebacks = 0;
};

TEST_F(GameManagerTest, SavingIsANoOpInTheTutorialAfterSetNoSaveAndAfterTheReincarnationWasWritten) {
  LocalCacheManager::Save(Const::FirstPlayTag, true);
  Make();
  OpenScene();
  manager->SaveData(false);
  EXPECT_EQ(manager->SavesWritten(), 0);
  EXPECT_TRUE(manager->IsTutorial());
  EXPECT_FALSE(LocalCacheManager::Exists(Const::FirstPlayTag));
  Destroy(&manager->gameObject());
  Frames(1);

  Make();
  OpenScene();
  manager->SetNoSave();
  manager->SaveData(false);
  EXPECT_EQ(manager->SavesWritten(), 0);
  Destroy(&manager->gameObject());
  Frames(1);

  Make();
  OpenScene();
  manager->SaveData(false);
  EXPECT_EQ(manager->SavesWritten(), 1);
  EXPECT_TRUE(SaveFileExists());
}

TEST_F(GameManagerTest, AConfirmedReincarnationIsWrittenExactlyOnceThroughPauseThenDestroy) {
  // The prestige formulas the start-up installs, as constants: the reset can be written.
  ReincarnationFormulas formulas;
  formulas.ReincarnationAccessoryGachaCost = [](int) { return InfiniteFloat(1, 0); };
  formulas.ReincarnationAccessoryCost = [](int, float, float, int, int) { return InfiniteFloat(1, 0); };
  formulas.StageSkipCount = [] { return 1; };
  formulas.StageSkipCountByUpgrade = [](int, int, int) { return 0; };
  formulas.SkipPointAfterReincarnationCount = [](int) { return InfiniteFloat::Zero(); };
  formulas.PointAfterReincarnationCount = [] { return InfiniteFloat(5, 0); };
  formulas.ReincarnationPoint = [](int, int) { return InfiniteFloat(1, 0); };
  ReincarnationFormulas::Install(formulas);
  struct Uninstall {
    ~Uninstall() { ReincarnationFormulas::Install({}); }
  } uninstall;
  Player* hero = MakeHero();
  hero->CheckLoadCounter();
  Make();
  OpenScene();
  EXPECT_TRUE(hero->IsActionable());
  manager->OnReincarnation();
  // The confirmation keeps both callbacks in the hand-over cache for its scene.
  auto confirmed = LocalCacheManager::Load<std::function<void()>>(
      ReincarnationConfirmDialogManager::ReincarnationFastCallbackTag, {});
  auto closed = LocalCacheManager::Load<std::function<void(bool)>>(
      ReincarnationConfirmDialogManager::ReincarnationCallbackTag, {});
  ASSERT_TRUE(confirmed && closed);
  confirmed();
  closed(true);
  EXPECT_EQ(manager->reincarnation(), ReincarnationState::ShowedAd);
  EXPECT_FALSE(hero->IsActionable());  // the hero's reincarnation has begun
  manager->OnReincarnation();          // ignored while one is confirmed
  closed(false);
  EXPECT_EQ(manager->reincarnation(), ReincarnationState::ShowedAd);

  // From here the frame loop neither saves nor unloads.
  const int reincarnations = GameDataManager::GameData().reincarnationCount;
  Frames(int(61 * 60));
  EXPECT_EQ(GameDataManager::GameData().reincarnationCount, reincarnations);

  manager->OnApplicationPause(true);
  EXPECT_EQ(GameDataManager::GameData().reincarnationCount, reincarnations + 1);
  EXPECT_TRUE(manager->IsReincarnationed());
  EXPECT_EQ(manager->SavesWritten(), 1);
  manager->OnApplicationPause(false);
  Destroy(&manager->gameObject());
  Frames(1);
  EXPECT_EQ(GameDataManager::GameData().reincarnationCount, reincarnations + 1);
}

TEST_F(GameManagerTest, ThePeriodicSaveComesAfterSixtySecondsOfGameTimeAndNotWhileTheHeroIsDead) {
  Player* hero = MakeHero();
  hero->CheckLoadCounter();
  Make();
  OpenScene();
  Frames(59 * 60);
  EXPECT_EQ(manager->SavesWritten(), 0);
  Frames(2 * 60);
  EXPECT_EQ(manager->SavesWritten(), 1);
  EXPECT_TRUE(SaveFileExists());
  EXPECT_LT(manager->PeriodicSaveTimer(), 2.0f);
  // About 61 s have passed; the save put the next unloading of assets one second later.
  EXPECT_NEAR(manager->PeriodicUnloadAssetsTimer(), 60.0f, 0.2f);

  hero->Dead();
  Frames(70 * 60);
  EXPECT_EQ(manager->SavesWritten(), 1);
  hero->OnEndRestart();
  Frames(61 * 60);
  EXPECT_EQ(manager->SavesWritten(), 2);
}

TEST_F(GameManagerTest, APauseAndResumeDuringTheOpeningDoNothing) {
  Player* hero = MakeHero();
  Make();
  Frames(5);
  ASSERT_TRUE(manager->IsOpening());
  manager->OnApplicationPause(true);
  manager->OnApplicationPause(false);
  EXPECT_EQ(manager->SavesWritten(), 0);
  EXPECT_FALSE(manager->IsPause());
  EXPECT_EQ(comebacks, 0);
  EXPECT_FALSE(SaveFileExists());

  hero->CheckLoadCounter();
  Frames(3);
  EXPECT_FALSE(manager->IsOpening());
  EXPECT_EQ(comebacks, 1);  // the opening's own credit
  manager->OnApplicationPause(true);
  EXPECT_TRUE(manager->IsPause());
  EXPECT_EQ(manager->SavesWritten(), 1);
  manager->OnApplicationPause(false);
  EXPECT_EQ(comebacks, 2);
}

TEST_F(GameManagerTest, StoredPointsAreRestoredAndABrokenValueIsReplacedByTheStartValue) {
  struct Case {
    InfiniteFloat stored;
    bool broken;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  for (const Case& c : {Case{InfiniteFloat(1.5f, 6), false}, Case{InfiniteFloat::FromFields(nan, 3), true},
                        Case{InfiniteFloat::FromFields(inf, 0), true}}) {
    GameDataManager::GameData().point = c.stored;
    GameDataManager::GameData().reincarnationPoint = InfiniteFloat(42, 0);
    Make();
    Frames(1);
    EXPECT_EQ(reincarnationPoints->OwnPoint(), InfiniteFloat(42, 0));
    Frames(2);
    InfiniteFloat expected = c.broken ? GameLogic::PointAfterReincarnationCount() : c.stored;
    EXPECT_EQ(points->OwnPoint(), expected);
    EXPECT_TRUE(std::isfinite(points->OwnPoint().Value()));
    Destroy(&manager->gameObject());
    Destroy(&points->gameObject());
    Destroy(&reincarnationPoints->gameObject());
    Frames(1);
  }
}

TEST_F(GameManagerTest, TheOpeningBeginsTheStageAfterItsDelayAndFadesIn) {
  Make();
  OpenScene();
  EXPECT_FALSE(StageBegun());
  Frames(int(2.1f * 60));
  EXPECT_TRUE(StageBegun());
}

TEST_F(GameManagerTest, ASecondDailyBonusWhileOneRunsReturnsWithoutItsCallback) {
  Make();
  OpenScene();
  std::vector<bool> first, second;
  manager->DailyBonus([&](bool ok) { first.push_back(ok); });
  manager->DailyBonus([&](bool ok) { second.push_back(ok); });
  ASSERT_EQ(TimeChecks(), 1u);
  Answer(TimeValidationResult::TimeOut);  // a time-out counts as valid
  EXPECT_EQ(first, std::vector<bool>{true});
  EXPECT_TRUE(second.empty());
  auto grant = PendingGrant();
  ASSERT_TRUE(grant);
  EXPECT_TRUE(manager->IsShowingDailyBonus());

  int before = GameDataManager::GameData().dailyBonusCount;
  grant();
  EXPECT_EQ(GameDataManager::GameData().dailyBonusCount, before + 1);
  EXPECT_FALSE(manager->IsShowingDailyBonus());
  EXPECT_FALSE(GameDataManager::GameData().IsReceivableDailyBonus());
}

TEST_F(GameManagerTest, AnOfflineCheckLeavesTheBonusReceivable) {
  GameDataManager::GameData().lastDailyBonusTime = 0;
  Make();
  OpenScene();
  Frames(int(2.1f * 60));  // the network check of the opening
  ASSERT_EQ(TimeChecks(), 1u);
  std::vector<bool> results;
  Answer(TimeValidationResult::OffLine);
  EXPECT_EQ(TimeErrorDialogs(), 1);
  EXPECT_FALSE(PendingGrant());
  EXPECT_FALSE(manager->IsShowingDailyBonus());
  EXPECT_EQ(GameDataManager::GameData().dailyBonusCount, 0);
  EXPECT_TRUE(GameDataManager::GameData().IsReceivableDailyBonus());

  // The next check can grant it.
  manager->DailyBonus([&](bool ok) { results.push_back(ok); });
  Answer(TimeValidationResult::Success);
  EXPECT_EQ(results, std::vector<bool>{true});
  ASSERT_TRUE(PendingGrant());
}

TEST_F(GameManagerTest, ADailyBonusCheckStoppedByAPauseDoesNotBlockTheNextOne) {
  Make();
  OpenScene();
  manager->DailyBonus();
  ASSERT_TRUE(manager->IsShowingDailyBonus());
  manager->OnApplicationPause(true);
  EXPECT_FALSE(manager->IsShowingDailyBonus());
  EXPECT_EQ(TimeChecks(), 0u);  // the stopped check waits no more
  manager->DailyBonus();
  EXPECT_EQ(TimeChecks(), 1u);
}

TEST_F(GameManagerTest, AReleasedVersionNewerThanTheAppOpensVersionUpAndStopsTheCheck) {
  GameDataManager::GameData().lastDailyBonusTime = 0;
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::ReleasedVersionTag, std::string("99.0.0"));
  Make();
  manager->appVersion = "1.7.0";
  OpenScene();
  manager->CheckNetwork();
  EXPECT_EQ(DialogsAskedFor("VersionUpDialog"), 1);
  EXPECT_EQ(TimeChecks(), 0u);

  // The same version as the app: on to the daily bonus.
  VorelStorageManager::Save(VorelStorageFilename::Settings_Data, Const::ReleasedVersionTag, std::string("1.7.0"));
  manager->CheckNetwork();
  EXPECT_EQ(DialogsAskedFor("VersionUpDialog"), 1);
  EXPECT_EQ(TimeChecks(), 1u);
}

TEST_F(GameManagerTest, WithoutNetworkTheCheckOpensTheTimeErrorAndAsksNothing) {
  GameDataManager::GameData().lastDailyBonusTime = 0;
  Make();
  OpenScene();
  Reachability::Set(NetworkReachability::NotReachable);
  manager->CheckNetwork();
  EXPECT_EQ(TimeErrorDialogs(), 1);
  EXPECT_EQ(TimeChecks(), 0u);
}

TEST_F(GameManagerTest, TheShopButtonsWaitForTheTimeCheckAndAFailedCheckShowsTheShopTexts) {
  const LanguageManager* words = GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  Make();
  auto* button = GameObject::Create("ShopButton")->AddComponent<Button>();
  manager->shopButtonArray.push_back(button);
  OpenScene();
  manager->OnOpenShop();
  EXPECT_FALSE(button->interactable());
  Answer(TimeValidationResult::HardwareTimeShiftFaster);
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(DialogsAskedFor("Shop"), 0);
  // The purchase information keeps its texts for its scene.
  EXPECT_EQ(LocalCacheManager::Load<std::string>(PurchaseInformationDialog::TitleTag, ""), words->GetWordUI(45001));
  EXPECT_EQ(LocalCacheManager::Load<std::string>(PurchaseInformationDialog::ExplanationTag, ""),
            words->GetWordUI(45002));
  EXPECT_NE(words->GetWordUI(45001), words->GetWordUI(45002));
  manager->OnOpenShop();
  Answer(TimeValidationResult::Success);
  EXPECT_EQ(DialogsAskedFor("Shop"), 1);
}

}  // namespace

namespace {

class GameManagerGoalsTest : public GameManagerTest {
 protected:
  StatisticsManager* MakeStatistics() {
    auto* statistics = GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
    statistics->achievementManager = GameObject::Create("AchievementManager")->AddComponent<AchievementManager>();
    battle->statistics = statistics;
    battle->achievements = statistics->achievementManager;
    return statistics;
  }
  static float OnDisk(StatisticsCategory category) {
    return GameDataManager::LoadGameData().statisticsDictionary[static_cast<int>(category)].ToFloat();
  }
};

TEST_F(GameManagerGoalsTest, APeriodicSaveLeavesThePendingSumsOutAndAnyOtherSaveFlushesThem) {
  StatisticsManager* statistics = MakeStatistics();
  Make();
  OpenScene();
  statistics->AddStatistics(StatisticsCategory::TapAttack, InfiniteFloat(3, 0));
  manager->SaveData(true);
  EXPECT_FLOAT_EQ(OnDisk(StatisticsCategory::TapAttack), 0.4f);
  EXPECT_EQ(statistics->GetStatisticsInt(StatisticsCategory::TapAttack), 3);
  manager->SaveData(false);
  EXPECT_FLOAT_EQ(OnDisk(StatisticsCategory::TapAttack), 3.4f);
  EXPECT_TRUE(statistics->Pending().empty());
}

TEST_F(GameManagerGoalsTest, ARankReachedWhileNoDriverWasThereLightsTheBadgeAtTheNextStart) {
  GameDataManager::GameData().statisticsDictionary[static_cast<int>(StatisticsCategory::TapAttack)] =
      InfiniteFloat(1e6f, 0);
  MakeStatistics();
  Make();
  EXPECT_FALSE(manager->HasAchievementNotification());
  OpenScene();
  EXPECT_TRUE(manager->HasAchievementNotification());
}

}  // namespace
