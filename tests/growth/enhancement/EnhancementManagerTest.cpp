// The boosts from fairies: their 30 seconds, their modifiers, which actor shows which gauge, and how the gauges
// stack under an actor.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include "growth/enhancement/EnhancementGaugeManager.h"
#include "growth/enhancement/EnhancementManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "presentation/display/CanvasManager.h"
#include "rules/PowerUpMagnifications.h"
#include "rules/PowerUpRegistry.h"

namespace qv {
namespace {

using namespace qv::platform;

// The fixture drives the manager in game time, frame by frame. The modifiers live in GameLogic and
// outlast a single test, so they are reset on both sides of it. Tests that look at gauges must
// also call Canvases before Actor.
class EnhancementTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    GameLogic::AllReset();
    manager = GameObject::Create("EnhancementManager")->AddComponent<EnhancementManager>();
    // The manager reports a change of the living enemies' health through this hook. Recording each
    // call shows how often it happens as well as by how much.
    manager->changeEnemiesHP = [this](float magnification) { weakened.push_back(magnification); };
  }
  // The scene goes first and the reset comes last, so nothing the objects do to the modifiers
  // while being torn down reaches the next test.
  void TearDown() override {
    HeadlessScreen::TearDown();
    GameLogic::AllReset();
  }

  // Runs whole seconds of game time at 60 frames a second.
  void Seconds(int seconds) { Frames(seconds * 60); }

  // The two canvases' back layers and a camera, as the main scene has them.
  void Canvases() {
    camera = GameObject::Create("Camera")->AddComponent<Camera>();
    auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    // Landscape becomes index 0 and portrait index 1. The three arrays are read by the same index,
    // so each pass must add exactly one entry to each of them.
    for (const char* name : {"Landscape", "Portrait"}) {
      auto* object = GameObject::Create(name);
      auto* area = object->AddComponent<RectTransform>();
      auto* canvas = object->AddComponent<Canvas>();
      canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
      canvas->SetWorldCamera(camera);
      auto* back = GameObject::Create("BackUI", &object->transform())->AddComponent<RectTransform>();
      back->Stretch();
      canvases->canvasArray.push_back(canvas);
      canvases->canvasTransformArray.push_back(area);
      canvases->backUITransformArray.push_back(back);
    }
  }
  // The camera is null until Canvases has run. The scene owns the actor and the returned pointer
  // only refers to it, so it must not be used after the actor is destroyed.
  EnhancementGaugeManager* Actor(EnhancementTarget target, Vector3 at = {1, 2, 0}) {
    auto* actor = GameObject::Create("Actor");
    actor->transform().SetPosition(at);
    return EnhancementGaugeManager::Attach(*actor, target, camera, camera, {0, 0, 0});
  }
  // The vertical offsets of one layout's gauges from the first, in stacking order.
  static std::vector<float> Offsets(const EnhancementGaugeManager& gauges, std::size_t layout) {
    // Measuring from the first gauge takes the actor's own height out of the numbers. Two stacked
    // gauges in landscape give 0 and -1.1 wherever the actor stands.
    std::vector<float> offsets;
    float first = 0;
    for (const auto& [key, pair] : gauges.Gauges()) {
      const EnhancementGauge* gauge = pair[layout].Get();
      // A layout may have no living gauge for a category; such an entry is left out instead of
      // counting as offset 0.
      if (!gauge) continue;
      const float y = gauge->transform().position().y;
      if (offsets.empty()) first = y;
      offsets.push_back(y - first);
    }
    return offsets;
  }
  // The keys are category numbers in the order the gauges are stacked, not sorted by number.
  static std::vector<int> Keys(const EnhancementGaugeManager& gauges) {
    std::vector<int> keys;
    for (const auto& entry : gauges.Gauges()) keys.push_back(entry.first);
    return keys;
  }

  // Both pointers refer to components owned by the scene and are valid only until TearDown.
  EnhancementManager* manager = nullptr;
  Camera* camera = nullptr;
  std::vector<float> weakened;
};

TEST(EnhancementCategoryTest, EachActorShowsTheGaugesOfItsOwnBoosts) {
  using T = EnhancementTarget;
  using C = EnhancementCategory;
  struct Case {
    int category;
    std::vector<T> shownOn;
  };
  // Categories 0 and 10 lie just outside the boosts and must show on nobody. Each companion's
  // boost shows on that companion alone, while 8 and 9 show on both kinds of enemy.
  const std::vector<Case> cases{
      {0, {}},
      {1, {T::Player}},
      {2, {T::Player}},
      {3, {T::Companion1}},
      {4, {T::Companion2}},
      {5, {T::Companion3}},
      {6, {T::Companion4}},
      {7, {T::Companion5}},
      {8, {T::Enemy, T::SubEnemy}},
      {9, {T::Enemy, T::SubEnemy}},
      {10, {}},
  };
  for (const auto& c : cases) {
    // Every category is tried against every target number, so a gauge on one actor too many fails
    // just like a missing one.
    for (int t = 0; t <= 7; ++t) {
      const T target = static_cast<T>(t);
      const bool expected = std::find(c.shownOn.begin(), c.shownOn.end(), target) != c.shownOn.end();
      EXPECT_EQ(EnhancementCategoryExtensions::CheckTarget(static_cast<C>(c.category), target), expected)
          << "category " << c.category << ", target " << t;
    }
  }
}

// The second fairy comes at 20 s and moves the end from 30 s to 50 s. The checks at 49 s and 51 s
// stand on either side of that new end.
TEST_F(EnhancementTest, ASecondPowerFairyStartsTheThirtySecondsAgainWithoutDoublingTwice) {
  const InfiniteFloat before = GameLogic::PlayerAttackMagnification();
  manager->DeadSubEnemy(SubEnemyType::PlayerPower);
  EXPECT_TRUE(manager->CheckEnhancement(EnhancementCategory::PlayerPower));
  EXPECT_EQ(GameLogic::PlayerAttackMagnification().ToFloat(), before.ToFloat() * 2);
  Seconds(20);
  manager->DeadSubEnemy(SubEnemyType::PlayerPower);
  EXPECT_EQ(GameLogic::PlayerAttackMagnification().ToFloat(), before.ToFloat() * 2);  // not ×4
  Seconds(29);                                                                        // 49 s after the first
  EXPECT_TRUE(manager->CheckEnhancement(EnhancementCategory::PlayerPower));
  EXPECT_EQ(GameLogic::PlayerAttackMagnification().ToFloat(), before.ToFloat() * 2);
  Seconds(2);  // 51 s after the first
  EXPECT_FALSE(manager->CheckEnhancement(EnhancementCategory::PlayerPower));
  EXPECT_EQ(GameLogic::PlayerAttackMagnification().ToFloat(), before.ToFloat());
}

// Two things are affected: the enemies already on the field, through the hook, and the modifier in
// GameLogic. The modifier returns to 1 at the end, but the hook is not called again with an
// inverse factor.
TEST_F(EnhancementTest, TheWeakeningLowersTheLivingEnemiesOnceAndNeverGivesItBack) {
  manager->DeadSubEnemy(SubEnemyType::EnemyHP);
  EXPECT_EQ(weakened, std::vector<float>{0.8f});
  EXPECT_FLOAT_EQ(GameLogic::EnemyHPMagnification().ToFloat(), 0.8f);
  Seconds(10);
  manager->DeadSubEnemy(SubEnemyType::EnemyHP);  // a restart only restarts the time
  EXPECT_EQ(weakened, std::vector<float>{0.8f});
  EXPECT_FLOAT_EQ(GameLogic::EnemyHPMagnification().ToFloat(), 0.8f);
  // This is 41 s after the first fairy and 31 s after the restart, so the restarted time has run
  // out too.
  Seconds(31);
  EXPECT_FALSE(manager->CheckEnhancement(EnhancementCategory::EnemyHP));
  EXPECT_EQ(weakened, std::vector<float>{0.8f});  // nothing restored at the end
  EXPECT_FLOAT_EQ(GameLogic::EnemyHPMagnification().ToFloat(), 1.0f);
}

TEST_F(EnhancementTest, EachFairyStartsItsOwnBoostAndTheOthersStartNone) {
  manager->DeadSubEnemy(SubEnemyType::Normal);
  manager->DeadSubEnemy(SubEnemyType::Bomb);
  // Numbers 1 to 9 are all the boosts, so this shows that the two fairies above started none.
  for (int n = 1; n <= 9; ++n) EXPECT_FALSE(manager->CheckEnhancement(static_cast<EnhancementCategory>(n)));
  manager->DeadSubEnemy(SubEnemyType::CompanionPower3);
  EXPECT_TRUE(manager->CheckEnhancement(EnhancementCategory::CompanionPower3));
  EXPECT_FLOAT_EQ(GameLogic::CompanionAttackMagnification(3).ToFloat(), 2.0f);
  // The neighbouring companion is checked to show that the boost reaches only the one it is named
  // for.
  EXPECT_FLOAT_EQ(GameLogic::CompanionAttackMagnification(2).ToFloat(), 1.0f);
  manager->DeadSubEnemy(SubEnemyType::EnemyPoint);
  EXPECT_FLOAT_EQ(GameLogic::EnemyPointMagnification().ToFloat(), 2.0f);
  Seconds(31);
  EXPECT_FLOAT_EQ(GameLogic::CompanionAttackMagnification(3).ToFloat(), 1.0f);
  EXPECT_FLOAT_EQ(GameLogic::EnemyPointMagnification().ToFloat(), 1.0f);
}

// The power boost starts ten seconds before the other two, so there is a stretch in which the
// upper gauge has gone and the lower one is still running.
TEST_F(EnhancementTest, GaugesStackUnderTheActorAndTheLowerOneMovesUpWhenTheUpperEnds) {
  Canvases();
  EnhancementGaugeManager* hero = Actor(EnhancementTarget::Player);
  EnhancementGaugeManager* enemy = Actor(EnhancementTarget::SubEnemy, {-2, 1, 0});
  Frames(1);
  manager->Enhancement(EnhancementCategory::PlayerPower);
  Seconds(10);
  manager->Enhancement(EnhancementCategory::DoubleMibo);
  manager->Enhancement(EnhancementCategory::EnemyPoint);
  manager->Enhancement(EnhancementCategory::CompanionPower1);  // on no actor here
  Frames(2);
  // The power boost is category 2 and the other one 1, so an order by number would give 1, 2 and
  // fail here.
  EXPECT_EQ(Keys(*hero), (std::vector<int>{2, 1}));  // the order they began
  EXPECT_EQ(Keys(*enemy), (std::vector<int>{9}));
  const std::vector<float> landscape = Offsets(*hero, 0);
  const std::vector<float> portrait = Offsets(*hero, 1);
  ASSERT_EQ(landscape.size(), 2u);
  ASSERT_EQ(portrait.size(), 2u);
  // The distance between gauges depends on the layout: 1.1 units in landscape and 0.6 in portrait,
  // both downwards.
  EXPECT_NEAR(landscape[1], -1.1f, 1e-4f);
  EXPECT_NEAR(portrait[1], -0.6f, 1e-4f);
  const float firstY = hero->Gauges().Entries()[0].second[0]->transform().position().y;
  EXPECT_NEAR(firstY, 2.0f, 1e-3f);  // the first sits at the actor's point

  // The fill follows the time left.
  const Image* bar = hero->Gauges().Entries()[1].second[0]->gaugeImage.Get();
  ASSERT_NE(bar, nullptr);
  // Two frames are 2/60 s of the 30 s, which leaves about 0.9989. A bar still at 1 would miss by
  // about 0.0011 and fail the tolerance of 0.001.
  EXPECT_NEAR(bar->fillAmount(), 1.0f - 2.0f / 60 / 30, 1e-3f);

  // The power boost is now a little over 31 s old and the third shot a little over 21 s.
  Seconds(21);  // the power boost ends, the third shot goes on
  EXPECT_EQ(Keys(*hero), (std::vector<int>{1}));
  // The remaining gauge must take the exact height the first one had, not keep its offset of -1.1.
  EXPECT_NEAR(hero->Gauges().Entries()[0].second[0]->transform().position().y, firstY, 1e-3f);
  Seconds(10);
  EXPECT_TRUE(hero->Gauges().empty());
  EXPECT_TRUE(enemy->Gauges().empty());
}

TEST_F(EnhancementTest, AnActorThatComesOnTheFieldMidBoostShowsItsGaugeAtTheNextFrame) {
  Canvases();
  manager->Enhancement(EnhancementCategory::EnemyHP);
  Seconds(5);
  EnhancementGaugeManager* late = Actor(EnhancementTarget::Enemy);
  // Attaching alone creates no gauge, even though the boost is already running; the next frame
  // adds it.
  EXPECT_TRUE(late->Gauges().empty());
  Frames(1);
  ASSERT_EQ(Keys(*late), std::vector<int>{8});
  // An actor that leaves takes its gauges with it.
  std::vector<Ref<EnhancementGauge>> made(late->Gauges().Entries()[0].second.begin(),
                                          late->Gauges().Entries()[0].second.end());
  // The references were copied beforehand because the component that lists the gauges goes away
  // with its actor.
  Destroy(&late->gameObject());
  Frames(1);
  for (const auto& gauge : made) EXPECT_FALSE(gauge);
  Frames(1);  // the manager goes on without it
  // The boost belongs to the manager and not to the actor, so it keeps running when nobody is left
  // to show it.
  EXPECT_TRUE(manager->CheckEnhancement(EnhancementCategory::EnemyHP));
}

}  // namespace
}  // namespace qv
