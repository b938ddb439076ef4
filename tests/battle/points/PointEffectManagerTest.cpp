// The point effects on their own: how many sprites an award shows (also beyond any float), the credit the moment
// points are won, the flight that lands on the counter, the label and the counter's burst, an award without
// sprites and low power; and the names of the power-up categories.
#include <gtest/gtest.h>

#include <cmath>

#include "battle/points/PointEffectManager.h"
#include "core/StorageFixture.h"
#include "core/types/Const.h"
#include "currency/PointManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/animation/Animator.h"
#include "platform/render/Particles.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/UiImage.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/localization/PowerUpCategoryExtension.h"

using namespace qv;
using namespace qv::platform;

namespace {

TEST(PointToCountTest, OneSpriteUpTo2Point8AndOneMoreForEveryFactorAtMostTheLimit) {
  struct Case {
    InfiniteFloat point;
    int limit;
    int count;
  };
  // One sprite, and one more for each power of 2.8 that the points exceed: 2.8, 7.84 and 21.95. So
  // 8 passes two of them and gives 3 sprites, and 22 passes three and gives 4, or 3 when the limit
  // is 3. Zero points still show one sprite, but a limit of 0 shows none.
  const Case cases[] = {
      {InfiniteFloat(1, 0), 10, 1},
      {InfiniteFloat(2.8f, 0), 10, 1},
      {InfiniteFloat(2.81f, 0), 10, 2},
      {InfiniteFloat(8, 0), 10, 3},
      {InfiniteFloat(22, 0), 10, 4},
      {InfiniteFloat(22, 0), 3, 3},
      {InfiniteFloat(1, 50), 10, 10},
      {InfiniteFloat(1, 50), 4, 4},
      {InfiniteFloat(1, 0), 0, 0},
      // Far beyond the float range: counting stops at the limit.
      {InfiniteFloat(1, 5000), 10, 10},
      {InfiniteFloat(5, 900000), 4, 4},
      {InfiniteFloat::Zero(), 10, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PointEffectManager::PointToCount(c.point, c.limit), c.count) << c.point.ToString() << " / " << c.limit;
}

// Wires a point effect manager by hand with templates, one label per layout and a single camera
// for both world and UI. The seeded generator and the fixed counter position make every flight
// repeatable and its end known.
class PointEffectManagerTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    storage.SetUp();
    camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->transform().SetLocalPosition({0, 0, -10});
    camera->FitWorldWidth();
    auto* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<RectTransform>();
    auto* canvas = canvasObject->AddComponent<Canvas>();
    canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera);
    canvas->SetReferenceResolution({640, 1136});
    Transform& ui = canvasObject->transform();

    points = GameObject::Create("PointManager")->AddComponent<PointManager>();
    auto* object = GameObject::Create("PointEffectManager");
    // Inactive while it is wired, so the manager does not start before its templates, cameras and
    // labels are set.
    object->SetActive(false);
    manager = object->AddComponent<PointEffectManager>();
    auto* holder = Node("Templates", ui);
    // The templates lie one level down in a hidden holder. Out and Sprites walk only the direct
    // children of the effect parent, so they count copies and not templates.
    holder->gameObject().SetActive(false);
    manager->pointEffectTemplate = &Node("PointEffect", holder->transform())->transform();
    manager->pointEffectSmallTemplate = &Node("PointEffectSmall", holder->transform())->transform();
    manager->addPointEffectTemplate = Burst("AddPointEffect", holder->transform());
    manager->addPointEffectSmallTemplate = Burst("AddPointEffectSmall", holder->transform());
    manager->addPointEffectPortraitTemplate = Burst("AddPointEffectPortrait", holder->transform());
    manager->addPointEffectSmallPortraitTemplate = Burst("AddPointEffectSmallPortrait", holder->transform());
    manager->effectParentTransform = &ui;
    manager->mainCamera = camera;
    manager->uiCamera = camera;
    manager->battle = std::make_shared<MainBattle>();
    manager->battle->points = points;
    // The portrait label's parent is hidden (the layout not in use).
    for (std::size_t l = 0; l < 2; ++l) {
      auto* parent = Node(l == 0 ? "LandscapeBand" : "PortraitBand", ui);
      // Index 0 is landscape and index 1 portrait, in the label arrays as well as here.
      parent->gameObject().SetActive(l == 0);
      auto* label = Node("GetPoint", parent->transform());
      label->gameObject().SetActive(false);
      manager->getPointAnimatorArray[l] = label->gameObject().AddComponent<Animator>(LabelController());
      manager->getPointTextArray[l] = label->gameObject().AddComponent<Text>();
    }
    object->SetActive(true);
    manager->SetLowPower(false);
    manager->SetRandom(std::make_unique<Xoshiro256>(11));
    // Set after activation, so these values replace whatever the manager found at its start.
    manager->pointManagerPositionWorld = {0, 4, 0};
    manager->pointManagerPositionUI = {0, 4, 0};
  }
  void TearDown() override {
    HeadlessScreen::TearDown();
    storage.TearDown();
  }

  static RectTransform* Node(const char* name, Transform& parent) {
    auto* object = GameObject::Create(name, &parent);
    auto* rect = object->AddComponent<RectTransform>();
    object->AddComponent<Image>();
    return rect;
  }
  // A burst whose sparks live half a second.
  static ParticleEventReceiver* Burst(const char* name, Transform& parent) {
    auto* rect = Node(name, parent);
    auto* sparks = GameObject::Create("Sparks", &rect->transform());
    // The short life lets a burst be over, and back in its pool, within the 40 frames the first
    // test waits for it.
    if (auto* particles = Particles::Add(*sparks)) particles->main.startLifetime = 0.5f;
    return rect->gameObject().AddComponent<ParticleEventReceiver>();
  }
  static std::shared_ptr<const AnimatorController> LabelController() {
    auto controller = std::make_shared<AnimatorController>("Label");
    controller->AddTrigger("Get");
    auto& layer = controller->AddLayer("Base Layer");
    layer.AddState("Show", AnimationClip("Show", 1));
    // The transition may lead from the state to itself, so a second trigger while the label is
    // showing starts the clip again. Without that a new award would not replay a label already on
    // show.
    layer.AddAnyStateTransition("Show").If("Get").ToSelf();
    return controller;
  }
  // Active copies under the effect parent whose name starts with `prefix`.
  int Out(const std::string& prefix) const {
    // Copies are named like "PointEffect(Clone)". The bracket added to the prefix keeps
    // "PointEffect" from also counting "PointEffectSmall(Clone)", and copies waiting in a pool are
    // inactive and left out.
    int n = 0;
    for (Transform* child : manager->effectParentTransform->children())
      if (child->gameObject().activeSelf() && child->gameObject().name().starts_with(prefix + "(")) ++n;
    return n;
  }
  // Takes sprites of both sizes, since no bracket is asked for. The counter's bursts start with
  // "Add" and stay out.
  std::vector<Transform*> Sprites() const {
    std::vector<Transform*> out;
    for (Transform* child : manager->effectParentTransform->children())
      if (child->gameObject().activeSelf() && child->gameObject().name().starts_with("PointEffect"))
        out.push_back(child);
    return out;
  }
  float Points() const { return points->OwnPoint().ToFloat(); }
  // Reads the label's own flag and not whether it can be seen, so a label switched on inside the
  // hidden portrait band would be noticed too.
  bool LabelShown(std::size_t layout) const { return manager->getPointTextArray[layout]->gameObject().activeSelf(); }

  Camera* camera = nullptr;
  PointManager* points = nullptr;
  PointEffectManager* manager = nullptr;
  struct Storage : StorageFixture {
    void TestBody() override {}
    using StorageFixture::SetUp;
    using StorageFixture::TearDown;
  } storage;
};

TEST_F(PointEffectManagerTest, AnAwardIsCreditedAtOnceAndItsSpritesLandOnTheCounterASecondLater) {
  manager->AddPoint({-1, -2, 0}, InfiniteFloat(8, 0), Const::MaxPointEffectCount, false);
  // Checked before a single frame has run: the credit does not wait for the sprites.
  EXPECT_FLOAT_EQ(Points(), 8);
  EXPECT_EQ(Out("PointEffect"), 3);
  EXPECT_EQ(Out("PointEffectSmall"), 0);
  EXPECT_FALSE(LabelShown(0));
  // Fanned out in every direction from the award.
  Frames(12);
  // Twelve frames are a fifth of a second, early enough to catch the sprites while they are still
  // spread out.
  const auto sprites = Sprites();
  ASSERT_EQ(sprites.size(), 3u);
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (Transform* s : sprites) {
    minX = std::min(minX, s->position().x);
    maxX = std::max(maxX, s->position().x);
    minY = std::min(minY, s->position().y);
    maxY = std::max(maxY, s->position().y);
  }
  EXPECT_GT(maxX - minX, 0.5f);
  EXPECT_GT(maxY - minY, 0.5f);

  // 12 + 50 = 62 frames, just past the one second a flight takes, so the sprites should stand on
  // the counter at (0, 4).
  Frames(50);
  for (Transform* s : Sprites()) {
    EXPECT_NEAR(s->position().x, 0, 1e-3f);
    EXPECT_NEAR(s->position().y, 4, 1e-3f);
  }
  // Arrived: the label of the layout in use and its counter burst; the points were not credited twice.
  EXPECT_TRUE(LabelShown(0));
  EXPECT_FALSE(LabelShown(1));
  // Only the start of the text is compared, as more may follow the number.
  EXPECT_EQ(manager->getPointTextArray[0]->text().substr(0, 2), "+8");
  EXPECT_EQ(Out("AddPointEffect"), 1);
  EXPECT_FLOAT_EQ(Points(), 8);
  // The sprites go back to their pool half a second later, the burst when it has played.
  Frames(40);
  EXPECT_EQ(Out("PointEffect"), 0);
  EXPECT_EQ(Out("AddPointEffect"), 0);
  // The next award takes them from the pools.
  const auto before = manager->effectParentTransform->childCount();
  // 3 points are above 2.8 but not above 7.84, so two sprites are needed. The pool holds three, so
  // the number of children must not grow.
  manager->AddPoint({1, 0, 0}, InfiniteFloat(3, 0), Const::MaxPointEffectCount, false);
  EXPECT_EQ(Out("PointEffect"), 2);
  EXPECT_EQ(manager->effectParentTransform->childCount(), before);
}

TEST_F(PointEffectManagerTest, SmallAwardsFlySmallSpritesAndAHugeOneAtMostTheLimit) {
  // The award is beyond the range of a float and would ask for far more sprites than allowed, so
  // the limit decides the count.
  manager->AddPoint({0, 0, 0}, InfiniteFloat(7, 40), Const::MaxNormalPointEffectCount, true);
  EXPECT_EQ(Out("PointEffectSmall"), Const::MaxNormalPointEffectCount);
  // One frame more than the second of flight, so the burst has begun but not yet ended.
  Frames(61);
  EXPECT_EQ(Out("AddPointEffectSmall"), 1);
  EXPECT_EQ(Out("AddPointEffect"), 0);
}

TEST_F(PointEffectManagerTest, WithoutSpritesOrInLowPowerTheCreditAndLabelAreImmediate) {
  struct Case {
    const char* name;
    bool lowPower;
    int limit;
    int counterEffects;
  };
  // A limit of 0 leaves out the sprites but still plays the burst on the counter; low power leaves
  // out both.
  for (const Case& c : {Case{"limit 0", false, 0, 1}, Case{"low power", true, Const::MaxPointEffectCount, 0}}) {
    SCOPED_TRACE(c.name);
    manager->SetLowPower(c.lowPower);
    // The cases share one point manager and their credits add up, so each is measured from its own
    // start.
    const float before = Points();
    manager->AddPoint({0, 0, 0}, InfiniteFloat(50, 0), c.limit, false);
    EXPECT_FLOAT_EQ(Points(), before + 50);
    EXPECT_EQ(Out("PointEffect"), 0);
    EXPECT_TRUE(LabelShown(0));
    EXPECT_EQ(Out("AddPointEffect"), c.counterEffects);
    // Long enough for a late second credit to show, and for the first case's burst to end before
    // the next case expects none.
    Frames(70);
    EXPECT_FLOAT_EQ(Points(), before + 50);
  }
}

TEST_F(PointEffectManagerTest, ALabelAlreadyShownIsPlayedAgainWithTheNewPoints) {
  manager->AddPoint(InfiniteFloat(5, 0), false);
  // Ten frames into a clip of one second, so the first label is still showing when the second
  // award comes.
  Frames(10);
  manager->AddPoint(InfiniteFloat(7, 0), false);
  EXPECT_TRUE(LabelShown(0));
  // The label names the new award alone, while the points hold the sum 5 + 7 = 12.
  EXPECT_EQ(manager->getPointTextArray[0]->text().substr(0, 2), "+7");
  EXPECT_FLOAT_EQ(Points(), 12);
}

TEST_F(PointEffectManagerTest, TheCounterPositionFollowsTheAnchorOfTheOrientationAndKeepsItOtherwise) {
  Transform& canvas = *manager->effectParentTransform;
  auto* landscape = Node("LandscapeAnchor", canvas);
  // The landscape anchor is at the top left and the portrait one at the top right, so a mix-up of
  // the two would change x.
  landscape->Place({0, 1}, {0, 1}, {100, -50}, {10, 10});
  auto* portrait = Node("PortraitAnchor", canvas);
  portrait->Place({1, 1}, {1, 1}, {-100, -50}, {10, 10});
  manager->pointManagerPositionLandscape = landscape;
  manager->pointManagerPositionPortrait = portrait;
  auto* canvases = GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
  canvases->canvasArray.push_back(canvas.gameObject().GetComponent<Canvas>());
  Frames(1);
  // Compares x and y only; the depth is left out.
  auto near = [](Vector3 a, Vector3 b) { return std::fabs(a.x - b.x) < 1e-3f && std::fabs(a.y - b.y) < 1e-3f; };

  manager->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  Frames(1);
  // The change of orientation is not applied at once: after one frame the old height of 4 still
  // stands, and after the second the portrait anchor's position is in place.
  EXPECT_FLOAT_EQ(manager->pointManagerPositionWorld.y, 4);  // two frames later
  Frames(1);
  EXPECT_TRUE(near(manager->pointManagerPositionWorld, portrait->transform().position()));
  EXPECT_TRUE(near(manager->pointManagerPositionUI, portrait->transform().position()));
  // Called directly, the update takes effect without waiting for a frame.
  manager->UpdatePosition(DeviceOrientation::LandscapeRight);
  EXPECT_TRUE(near(manager->pointManagerPositionWorld, landscape->transform().position()));
  // Lying flat or unknown says nothing about the layout, so the landscape position set just before
  // must remain.
  for (DeviceOrientation other : {DeviceOrientation::FaceUp, DeviceOrientation::FaceDown, DeviceOrientation::Unknown}) {
    manager->UpdatePosition(other);
    EXPECT_TRUE(near(manager->pointManagerPositionWorld, landscape->transform().position()));
  }
}

TEST(PowerUpCategoryExtensionTest, TheNameIsTheUiTextOfItsIdFrom35000) {
  auto* object = GameObject::Create("LanguageManager");
  // The language is chosen before the manager is added, so that it starts in English.
  LanguageManager::SetRunLanguage(LanguageDataType::English);
  auto* language = object->AddComponent<LanguageManager>();
  // The id is 35000 plus the category's value, which is 5 for Critical.
  EXPECT_EQ(PowerUpCategoryExtension::ToStatusName(PowerUpCategory::Critical), language->GetWordUI(35005));
  EXPECT_EQ(PowerUpCategoryExtension::ToStatusName(PowerUpCategory::None), "None");
  // This test has no fixture to tidy up after it, so it takes back the language and destroys the
  // object itself.
  LanguageManager::SetRunLanguage(std::nullopt);
  Destroy(object);
}

}  // namespace
