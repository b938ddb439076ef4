// The comeback credit on a headless screen: the time away it counts, the buttons it shows, and the three ways of
// collecting (declined, the video not watched, the video with the fortune wheel).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "BonusFixture.h"
#include "battle/bonus/ComebackBonusManager.h"
#include "battle/companion/ReleasedCompanion.h"
#include "battle/points/PointEffectManager.h"
#include "core/types/Const.h"
#include "goals/bonus/ComebackBonusConfirmDialogManager.h"
#include "goals/fortune/FortuneDialogManager.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiImage.h"
#include "rules/BonusFormulas.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
static bool operator==(InfiniteFloat a, InfiniteFloat b) { return a.Equals(b); }
}  // namespace qv

namespace qv {
namespace {

using platform::Button;
using platform::GameObject;
using platform::Vector3;

constexpr std::int64_t kTicksPerSecond = 10000000;

class ComebackBonusManagerTest : public testing::BonusFixture {
 protected:
  void SetUp() override {
    BonusFixture::SetUp();
    auto* cameraObject = GameObject::Create("Main Camera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    camera = cameraObject->AddComponent<platform::Camera>();
    camera->FitWorldWidth();
    auto* canvasObject = GameObject::Create("PortraitCanvas");
    canvasObject->AddComponent<platform::RectTransform>();
    auto* canvas = canvasObject->AddComponent<platform::Canvas>();
    canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetReferenceResolution({640, 1136});
    // The button in the upper left corner, in a parent that is shown and hidden.
    auto* parent = GameObject::Create("ComebackBonus", &canvas->transform())->AddComponent<platform::RectTransform>();
    parent->Place({0, 1}, {0, 1}, {20, -200}, {128, 128}, {0, 1});
    auto* rect = GameObject::Create("ComebackButton", &parent->transform())->AddComponent<platform::RectTransform>();
    rect->Stretch();
    button = rect->gameObject().AddComponent<Button>();
    button->SetTargetGraphic(rect->gameObject().AddComponent<platform::Image>());
    parent->gameObject().SetActive(false);

    manager = GameObject::Create("ComebackBonusManager")->AddComponent<ComebackBonusManager>();
    manager->battle = battle;
    manager->comebackBonusButtonArray = {button};
    manager->mainCamera = camera;
    manager->utcNow = [this] { return now; };
    GameDataManager::GameData().stageCount = 5;  // no stage in the context: the record's
    // The fox at level 30 earns while away; the point effects credit the counter as they fly.
    battle->companions = testing::MakeCompanionsWithFox(10);
    battle->pointEffects = GameObject::Create("PointEffectManager")->AddComponent<PointEffectManager>();
    battle->pointEffects->battle = battle;
    points->addStatistics = [this](StatisticsCategory category, const InfiniteFloat& value) {
      if (category == StatisticsCategory::Point) credited = credited + value;
    };
    Frames(2);
  }
  // The offer's answers as the confirmation keeps them for its scene.
  using Answer = std::function<void()>;
  static Answer OfferYes() { return Handed<Answer>(ComebackBonusConfirmDialogManager::YesCallbackTag); }
  static Answer OfferNo() { return Handed<Answer>(ComebackBonusConfirmDialogManager::NoCallbackTag); }
  // The fortune wheel's bonus and answer, once it was asked for.
  static InfiniteFloat FortuneBonus() { return Handed<InfiniteFloat>(FortuneDialogManager::BonusTag); }
  static FortuneDialogManager::Callback FortuneEnded() {
    return Handed<FortuneDialogManager::Callback>(FortuneDialogManager::CallbackTag);
  }
  // The record as the last save left it, `secondsAgo` before now.
  void SavedAgo(double secondsAgo, float storedDiff = 0) {
    auto& data = GameDataManager::GameData();
    data.comebackBonusTime = PackedDateTime::FromUtcTicks(PackedDateTime::UtcTicks(now) -
                                                          static_cast<std::int64_t>(secondsAgo * kTicksPerSecond));
    data.comebackBonusTimeDiff = storedDiff;
  }
  bool Shown() const { return button->transform().parent()->gameObject().activeSelf(); }
  float StoredDiff() const { return GameDataManager::GameData().comebackBonusTimeDiff; }

  platform::Camera* camera = nullptr;
  Button* button = nullptr;
  ComebackBonusManager* manager = nullptr;
  std::int64_t now = PackedDateTime::Now();
  // What the companions earn, as they count it now.
  // The points added to the counter (the driver's opening may later set its balance from the record).
  InfiniteFloat credited = InfiniteFloat::Zero();
  InfiniteFloat Power() const { return battle->companions->GetCompanionsPowerExcludingActiveSkill(); }
};

TEST_F(ComebackBonusManagerTest, TimeAwayIsCreditedFromAMinuteUpToTheCapAndShowsTheButton) {
  struct Case {
    double away;
    float stored;
    bool shown;
    float diff;
  };
  for (const auto& c : {
           Case{59, 0, false, 0},
           Case{60, 0, true, 60},
           Case{10 * 3600, 0, true, 14400},
           Case{2 * 3600, 3000, true, 10200},  // an old credit not collected keeps growing
           Case{4 * 3600, 3000, true, 14400},
           Case{-3600, 0, false, 0},  // the clock went back: no time away
           Case{-3600, 500, true, 500},
       }) {
    manager->HideComebackButton();
    SavedAgo(c.away, c.stored);
    manager->Comeback();
    EXPECT_EQ(Shown(), c.shown) << c.away << " + " << c.stored;
    EXPECT_FLOAT_EQ(StoredDiff(), c.diff) << c.away << " + " << c.stored;
  }
  // A registered addition raises the cap.
  GameLogic::PowerUp(PowerUpExecutor::ReincarnationAccessory, 1, PowerUpState::Overwrite,
                     PowerUpCategory::MaxComebackBonusTime, 600.0f);
  SavedAgo(10 * 3600);
  manager->Comeback();
  EXPECT_FLOAT_EQ(StoredDiff(), 15000);
}

TEST_F(ComebackBonusManagerTest, WithoutCompanionPowerNothingIsCreditedAndNoButtonShows) {
  ASSERT_TRUE(Power() > InfiniteFloat::Zero());
  // Nobody released yet, then no companions in the context at all.
  platform::DestroyImmediate(&battle->companions->gameObject());
  for (bool inContext : {true, false}) {
    battle->companions = inContext ? testing::MakeCompanionsWithFox(0) : nullptr;
    SavedAgo(3600, 200);
    manager->Comeback();
    EXPECT_FALSE(Shown()) << inContext;
    EXPECT_FLOAT_EQ(StoredDiff(), 200) << inContext;
  }
}

TEST_F(ComebackBonusManagerTest, CollectingPaysTheCreditTimesTheMagnificationClearsItAndHidesTheButton) {
  auto* driver = MakeDriver();
  ASSERT_NE(driver, nullptr);
  Frames(1);
  VideoReady(true);
  enum class Choice { No, VideoNotWatched, VideoWatched };
  struct Case {
    Choice answer;
    float magnification;
    int ads;
  };
  int ads = 0;
  for (auto [answer, magnification, adsAfter] :
       {Case{Choice::No, 1, 0}, Case{Choice::VideoNotWatched, 1, 0}, Case{Choice::VideoWatched, 3, 1}}) {
    const InfiniteFloat before = credited;
    LocalCacheManager::Remove(ComebackBonusConfirmDialogManager::YesCallbackTag);
    LocalCacheManager::Remove(FortuneDialogManager::CallbackTag);
    SavedAgo(2 * 3600);
    manager->Comeback();
    ASSERT_TRUE(Shown());
    const InfiniteFloat bonus = GameLogic::ComebackBonus(Power(), 5, 7200);
    ASSERT_TRUE(bonus > InfiniteFloat::Zero());
    EXPECT_EQ(manager->CurrentBonus(), bonus);

    button->Press();
    ASSERT_TRUE(OfferYes() && OfferNo());
    if (answer == Choice::No) {
      OfferNo()();
    } else {
      if (answer == Choice::VideoNotWatched) SkipNextVideo();
      OfferYes()();
      EXPECT_EQ(credited, before);  // while the video plays
      WatchVideo();
      if (answer == Choice::VideoWatched) {
        const auto fortuneEnded = FortuneEnded();
        ASSERT_TRUE(fortuneEnded);
        EXPECT_EQ(FortuneBonus(), bonus);
        fortuneEnded(magnification);
      }
    }
    ads = adsAfter + ads;
    EXPECT_EQ(credited, before + bonus * magnification);
    EXPECT_FLOAT_EQ(StoredDiff(), 0);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(button->onClick().listenerCount(), 0);
    EXPECT_EQ(Counted(StatisticsCategory::Ad), ads);
  }
  // A second offer answered after the first was collected pays nothing more.
  const InfiniteFloat collected = credited;
  OfferNo()();
  EXPECT_EQ(credited, collected);
}

TEST_F(ComebackBonusManagerTest, TheRewardStartsAtTheButtonsPlaceSeenInTheWorld) {
  SavedAgo(600);
  manager->Comeback();
  Frames(1);
  const Vector3 start = manager->RewardStartPoint(*button);
  // Upper left of the screen, on the world's plane.
  EXPECT_LT(start.x, 0);
  EXPECT_GT(start.y, 0);
  EXPECT_FLOAT_EQ(start.z, 0);
  const Vector3 screen = camera->WorldToScreenPoint(start);
  platform::Vector2 corners[4];
  ASSERT_TRUE(button->GetComponent<platform::RectTransform>()->GetScreenCorners(corners));
  EXPECT_NEAR(screen.x, (corners[0].x + corners[2].x) / 2, 1);
  EXPECT_NEAR(screen.y, (corners[0].y + corners[2].y) / 2, 1);
}

}  // namespace
}  // namespace qv
