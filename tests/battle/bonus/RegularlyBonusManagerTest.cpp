// The regular bonus on a headless screen: the wait from the last bonus, the visitor and its tap, the rows drawn
// with and without a video, and the driver running the tap check.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "BonusFixture.h"
#include "battle/bonus/BonusClips.h"
#include "battle/bonus/BonusPresentManager.h"
#include "battle/bonus/RegularlyBonusChoice.h"
#include "battle/bonus/RegularlyBonusManager.h"
#include "goals/bonus/RegularlyBonusConfirmDialogManager.h"
#include "platform/input/Input.h"
#include "platform/io/Log.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Render.h"
#include "platform/scene/PlayerLoop.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
namespace {

using platform::GameObject;
using platform::LogCapture;
using platform::LogLevel;
using platform::Vector2;
using platform::Vector3;

constexpr std::int64_t kTicksPerSecond = 10000000;

std::shared_ptr<const RegularlyBonusData> BonusRow(int id, int stage, bool adOnly, float ratio = 1) {
  auto row = std::make_shared<RegularlyBonusData>();
  row->id = id;
  row->stageCount = stage;
  row->isAdOnly = adOnly;
  row->ratio = ratio;
  return row;
}

TEST(RegularlyBonusChoice, RowsOfTheStageReachedAreDrawnAndAdOnlyOnesOnlyWithAVideo) {
  const RegularlyBonusChoice::Rows rows{BonusRow(1, 1, false), BonusRow(2, 1, true), BonusRow(3, 10, false),
                                        BonusRow(4, 10, true)};
  auto ids = [](const RegularlyBonusChoice::Rows& list) {
    std::vector<int> out;
    for (const auto& r : list) out.push_back(r->id);
    return out;
  };
  EXPECT_EQ(ids(RegularlyBonusChoice::Candidates(rows, 9, false)), std::vector<int>{1});
  EXPECT_EQ(ids(RegularlyBonusChoice::Candidates(rows, 9, true)), (std::vector<int>{1, 2}));
  EXPECT_EQ(ids(RegularlyBonusChoice::Candidates(rows, 10, false)), (std::vector<int>{1, 3}));
  EXPECT_EQ(ids(RegularlyBonusChoice::Candidates(rows, 10, true)), (std::vector<int>{1, 2, 3, 4}));
  platform::Xoshiro256 random(7);
  for (int i = 0; i < 50; ++i) {
    auto row = RegularlyBonusChoice::Choose(rows, 9, false, random);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->id, 1);
  }
  // Nothing to draw: only ad-only rows without a video, or none of the stage.
  EXPECT_FALSE(RegularlyBonusChoice::Choose({BonusRow(2, 1, true)}, 5, false, random));
  EXPECT_FALSE(RegularlyBonusChoice::Choose(rows, 0, true, random));
}

class RegularlyBonusManagerTest : public testing::BonusFixture {
 protected:
  std::string RegularlyBonusSheet() const override { return sheet; }

  void SetUp() override {
    BonusFixture::SetUp();
    GameDataManager::GameData().stageCount = 3;
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<platform::Camera>();
    camera->FitWorldWidth();
    presenter = GameObject::Create("BonusPresentManager")->AddComponent<BonusPresentManager>();
    presenter->battle = battle;
    battle->bonusPresent = presenter;

    auto* visitor = GameObject::Create(RegularlyBonusManager::CharacterName);
    visitor->transform().SetLocalPosition(kVisitorAt);
    visitor->AddComponent<platform::CircleCollider2D>()->SetRadius(0.7f);
    animator = visitor->AddComponent<platform::Animator>(BonusClips::VisitorController());
    BonusClips::DeactivateWhenHidden(*animator);
    visitor->SetActive(false);
    // Something else that can be hit, elsewhere.
    auto* other = GameObject::Create("Enemy");
    other->transform().SetLocalPosition({3, 0, 0});
    other->AddComponent<platform::CircleCollider2D>()->SetRadius(0.7f);

    manager = GameObject::Create("RegularlyBonusManager")->AddComponent<RegularlyBonusManager>();
    manager->battle = battle;
    manager->bonusCharacterAnimator = animator;
    manager->mainCamera = camera;
    manager->utcNow = [this] { return now; };
    Frames(2);
  }
  // The offer of an ad-only row as its confirmation keeps it for its scene: the row, its bonus and the answers.
  using Answer = std::function<void()>;
  static bool Offered() { return LocalCacheManager::Exists(RegularlyBonusConfirmDialogManager::YesCallbackTag); }
  static Answer OfferYes() { return Handed<Answer>(RegularlyBonusConfirmDialogManager::YesCallbackTag); }
  static Answer OfferNo() { return Handed<Answer>(RegularlyBonusConfirmDialogManager::NoCallbackTag); }
  void LastBonusAgo(double seconds) {
    GameDataManager::GameData().lastkBonusReceivedTime = PackedDateTime::FromUtcTicks(
        PackedDateTime::UtcTicks(now) - static_cast<std::int64_t>(seconds * kTicksPerSecond));
  }
  // Game time in the longest frames the clock takes.
  static void Wait(double seconds) { platform::PlayerLoop::StepFrames(static_cast<int>(seconds * 3 + 0.5), 1.0 / 3); }
  void Tap(Vector3 world) {
    const Vector3 screen = camera->WorldToScreenPoint(world);
    platform::Input::InjectTap({screen.x, screen.y});
    Frames(3);
  }
  bool Shown() const { return animator->gameObject().activeSelf(); }

  static constexpr Vector3 kVisitorAt{-1.2f, 0.5f, 0};
  std::string sheet =
      R"([{"ratio":1,"id":1,"bonusDataId":61,"isAdOnly":false,"stageCount":1,"nameId":1,"explanationId":2}])";
  platform::Camera* camera = nullptr;
  platform::Animator* animator = nullptr;
  BonusPresentManager* presenter = nullptr;
  RegularlyBonusManager* manager = nullptr;
  std::int64_t now = PackedDateTime::Now();
};

TEST_F(RegularlyBonusManagerTest, TheVisitorComesAfterTheRestOfTheIntervalNeverSoonerThanThreeMinutes) {
  struct Case {
    double lastAgo;
    float factor;
    float delay;
  };
  for (auto [lastAgo, factor, delay] : {Case{1e9, 1, 180}, Case{100, 1, 800}, Case{0, 1, 900}, Case{800, 1, 180},
                                        Case{100, 2, 1700}, Case{-600, 1, 900}}) {
    GameLogic::AllReset();
    if (factor != 1)
      GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                         PowerUpCategory::RegularlyBonusIntervalTime, factor);
    ASSERT_FLOAT_EQ(GameLogic::RegularlyBonusIntervalTime(), 900 * factor);
    LastBonusAgo(lastAgo);
    manager->BeginRegularlyBonusTimer();
    EXPECT_FLOAT_EQ(manager->CurrentDelay(), delay) << lastAgo << " x" << factor;
  }
  // The visitor shows once the wait is over, not before.
  GameLogic::AllReset();
  LastBonusAgo(1e9);
  manager->BeginRegularlyBonusTimer();
  Wait(179);
  EXPECT_FALSE(Shown());
  Wait(1.5);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(manager->IsWaiting());
}

TEST_F(RegularlyBonusManagerTest, ATapOnTheVisitorGrantsItsBonusAndTheNextComesAfterTheFullInterval) {
  LastBonusAgo(1e9);
  manager->BeginRegularlyBonusTimer();
  Wait(181);
  ASSERT_TRUE(Shown());

  // A tap elsewhere, also on another collider, does nothing.
  Tap({3, 0, 0});
  Tap({1.5f, 3, 0});
  EXPECT_TRUE(Shown());
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 0);

  Tap(kVisitorAt + Vector3(0.3f, 0.3f, 0));
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 5);
  EXPECT_EQ(GameDataManager::GameData().lastkBonusReceivedTime, now);
  // The visitor hops off and is gone; the next one waits the whole interval.
  EXPECT_TRUE(manager->IsWaiting());
  EXPECT_FLOAT_EQ(manager->CurrentDelay(), 900);
  Frames(40);
  EXPECT_FALSE(Shown());
  // A tap where it stood counts no more.
  Tap(kVisitorAt);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 5);
}

class RegularlyBonusAdOnlyTest : public RegularlyBonusManagerTest {
 protected:
  void SetUp() override {
    sheet = R"([{"ratio":1,"id":7,"bonusDataId":)" + std::to_string(adOnlyBonus) +
            R"(,"isAdOnly":true,"stageCount":1,"nameId":1,"explanationId":2}])";
    RegularlyBonusManagerTest::SetUp();
    LastBonusAgo(1e9);
    manager->BeginRegularlyBonusTimer();
    Wait(181);
  }
  // The bonus of the ad-only row: a timed point-up.
  int adOnlyBonus = 21;
};

// An ad-only row of points: every save writes the point counter into the record, so the record shows whether the
// save came before the points.
class RegularlyBonusAdOnlyPointsTest : public RegularlyBonusAdOnlyTest {
 protected:
  RegularlyBonusAdOnlyPointsTest() { adOnlyBonus = 1; }
};

TEST_F(RegularlyBonusAdOnlyTest, WithoutAVideoAnAdOnlyRowIsNotDrawnAndTheTimerStartsAgain) {
  LogCapture log;
  Tap(kVisitorAt);
  EXPECT_FALSE(Offered());
  EXPECT_EQ(Logged(log, LogLevel::Warning, "No regular bonus can be drawn at stage 3"), 1);
  EXPECT_TRUE(manager->IsWaiting());
  EXPECT_EQ(GameDataManager::GameData().lastkBonusReceivedTime, now);
  EXPECT_TRUE(GameLogic::Stores().pointAllMagnificationDictionary.Empty());
}

TEST_F(RegularlyBonusAdOnlyTest, WithAVideoTheRowIsOfferedAndGrantedOnlyWhenTheVideoWasWatched) {
  VideoReady(true);
  Tap(kVisitorAt);
  ASSERT_TRUE(Offered());
  EXPECT_EQ(Handed<RegularlyBonusData>(RegularlyBonusConfirmDialogManager::RegularlyBonusDataTag).id, 7);
  EXPECT_EQ(Handed<BonusData>(RegularlyBonusConfirmDialogManager::BonusDataTag).id, 21);
  // The interval starts again at the tap, whatever the answer.
  EXPECT_TRUE(manager->IsWaiting());
  const auto& points = GameLogic::Stores().pointAllMagnificationDictionary;
  SkipNextVideo();
  OfferYes()();
  WatchVideo();
  EXPECT_TRUE(points.Empty());
  OfferYes()();
  WatchVideo();
  EXPECT_FALSE(points.Empty());
  // Declining gives nothing.
  OfferNo()();
}

TEST_F(RegularlyBonusAdOnlyPointsTest, AWatchedVideoIsCountedAndSavedBeforeItsBonusIsHandedOut) {
  auto* driver = MakeDriver();
  battle->driver = driver;
  Frames(4);  // past the driver's opening
  VideoReady(true);
  Tap(kVisitorAt);
  const Answer yes = OfferYes();
  ASSERT_TRUE(yes);
  yes();
  const InfiniteFloat before = points->OwnPoint();
  const int saves = driver->SavesWritten();
  WatchVideo();
  EXPECT_TRUE(points->OwnPoint() > before);
  EXPECT_EQ(driver->SavesWritten(), saves + 1);
  // The save holds the counted video, and the points as they were before the bonus.
  GameDataManager::Reset();
  EXPECT_TRUE(GameDataManager::GameData().point.Equals(before));
  const InfiniteFloat* ads =
      GameDataManager::GameData().statisticsDictionary.Find(static_cast<int>(StatisticsCategory::Ad));
  ASSERT_NE(ads, nullptr);
  EXPECT_EQ(ads->FloorToInt(), 1);
}

TEST_F(RegularlyBonusManagerTest, TheDriverRunsTheTapCheckAndCountsTheBonusAndTheAd) {
  auto* driver = MakeDriver();
  manager->setUpdateAction = [driver](std::function<void()> action) { driver->SetUpdateAction(std::move(action)); };
  Frames(4);  // past the driver's opening
  LastBonusAgo(1e9);
  manager->BeginRegularlyBonusTimer();
  Wait(181);
  Tap(kVisitorAt);
  EXPECT_EQ(GameMoneyWalletManager::OwnGameMoney(), 5);
  EXPECT_EQ(Counted(StatisticsCategory::Bonus), 1);
  EXPECT_EQ(Counted(StatisticsCategory::Ad), 0);
  // The driver's action is cleared with the tap.
  Wait(60);
  Tap(kVisitorAt);
  EXPECT_EQ(Counted(StatisticsCategory::Bonus), 1);
}

}  // namespace
}  // namespace qv
