// The camera fitted to the screen's shape, and its eased sideways moves.
#include <gtest/gtest.h>

#include "battle/camera/BattlefieldPlacement.h"
#include "battle/camera/CameraMover.h"
#include "battle/camera/CameraSizeFitter.h"
#include "battle/enemy/EnemyManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/scene/GameObject.h"

using namespace qv;
using namespace qv::platform;

namespace {

class CameraTest : public platform::testing::HeadlessScreen {};

TEST_F(CameraTest, TheFitterMakesTheWorldElevenUnitsThirtySixAcross) {
  struct Row {
    int width, height;
    DeviceOrientation orientation;
    float size, y;
  };
  const Row rows[] = {
      {1080, 1920, DeviceOrientation::Portrait, 10.0978f, -5.8328f},
      {1080, 1920, DeviceOrientation::PortraitUpsideDown, 10.0978f, -5.8328f},
      {1080, 2340, DeviceOrientation::Portrait, 12.3067f, 3.2f - 12.3067f + (0.75f - 0.5633803f) * 5.68f},
      {1920, 1080, DeviceOrientation::LandscapeLeft, 3.195f, 0},
      {2340, 1080, DeviceOrientation::LandscapeRight, 2.6215f, 0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::to_string(row.width) + "x" + std::to_string(row.height));
    Open(row.width, row.height);
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    auto* fitter = object->AddComponent<CameraSizeFitter>();
    EXPECT_FLOAT_EQ(fitter->DefaultOrthographicSize(), 3.2f);
    fitter->OnChangeDeviceOrientation(row.orientation);
    EXPECT_NEAR(camera->orthographicSize(), row.size, 1e-3f);
    EXPECT_NEAR(object->transform().localPosition().y, row.y, 1e-3f);
    // Lying flat changes nothing.
    fitter->OnChangeDeviceOrientation(DeviceOrientation::FaceUp);
    EXPECT_NEAR(camera->orthographicSize(), row.size, 1e-3f);
  }
}

TEST_F(CameraTest, TheFitterFindsTheCameraAmongItsChildren) {
  Open(1080, 1920);
  auto* rig = GameObject::Create("Rig");
  auto* camera = GameObject::Create("Camera", &rig->transform())->AddComponent<Camera>();
  rig->AddComponent<CameraSizeFitter>()->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  EXPECT_NEAR(camera->orthographicSize(), 10.0978f, 1e-3f);
}

// On the portrait screen the fitted camera shows the field's designed band at its top; placed, the hero's line
// lies in the lower part of the play area (between the top band, a tenth of the screen, and the DPS lines, three
// quarters down), the highest flyer above the play area's middle, the lowest still over the fire button at the
// play area's lower right (seven tenths down), and the sky still reaches above the top band. In landscape the field
// stays as designed.
TEST_F(CameraTest, ThePortraitFieldFillsThePlayArea) {
  Open(640, 1136);
  auto* object = GameObject::Create("Camera");
  auto* camera = object->AddComponent<Camera>();
  auto* fitter = object->AddComponent<CameraSizeFitter>();
  fitter->OnChangeDeviceOrientation(DeviceOrientation::Portrait);
  const float top = object->transform().localPosition().y + camera->orthographicSize();
  const float height = 2 * camera->orthographicSize();
  auto down = [&](float y) { return (top - y) / height; };  // 0 at the screen's top, 1 at its bottom

  const BattlefieldPlacement portrait = BattlefieldPlacement::For(true);
  const float heroLine = portrait.OnGround({0, BattlefieldPlacement::HeroLineY, 0}).y;
  const float highestFlyer = portrait.InAir({0, 2.2f, 0}).y;
  const float skyTop = portrait.OnGround({0, 3.8f + 7.0f, 0}).y;  // the sky strip's upper edge
  EXPECT_GT(down(heroLine), 0.5f);
  EXPECT_LT(down(heroLine), 0.7f);
  EXPECT_GT(down(highestFlyer), 0.1f);
  EXPECT_LT(down(highestFlyer), 0.44f);
  EXPECT_LT(down(portrait.InAir({0, -1.0f, 0}).y), 0.7f);  // the lowest enemy's place
  EXPECT_LT(down(skyTop), 0.1f);
  // The flyers keep their order over the hero's line, farther apart; the ground things only go down.
  EXPECT_NEAR(portrait.InAir({1, BattlefieldPlacement::HeroLineY, 0}).y, heroLine, 1e-5f);
  EXPECT_GT(portrait.InAir({0, 1, 0}).y - portrait.InAir({0, 0, 0}).y, 1.0f);
  EXPECT_FLOAT_EQ(portrait.InAir({0, BattlefieldPlacement::HeroLineY - 1, 0}).y, heroLine - 1);  // not spread down
  EXPECT_FLOAT_EQ(portrait.OnGround({0, 1, 0}).y - portrait.OnGround({0, 0, 0}).y, 1.0f);

  // In landscape the ground stays as designed, and so do the flyers down from the hero's line.
  const BattlefieldPlacement landscape = BattlefieldPlacement::For(false);
  for (float y : {-1.8f, -0.75f, 0.5f, 2.2f}) EXPECT_FLOAT_EQ(landscape.OnGround({0, y, 0}).y, y);
  for (float y : {-1.8f, -0.75f}) EXPECT_FLOAT_EQ(landscape.InAir({0, y, 0}).y, y);
}

// In both shapes every place an enemy flies to, its life gauge over it, lies under the top band (the stage's
// name and points) and over the screen's lower edge.
TEST_F(CameraTest, EveryEnemysPlaceStaysUnderTheTopBand) {
  struct Shape {
    int width, height;
    DeviceOrientation orientation;
    float band;  // the top band's height, a share of the screen's
  };
  // A sub-enemy's gauge over its middle (the gauge's own half included), its half height, and its bob.
  constexpr float kSubTop = 0.87f + 0.06f, kSubBottom = 0.55f + 0.06f;
  // The designed places, copied: each shape opens a new scene, which takes the manager with the old one.
  const auto places = GameObject::Create("Enemies")->AddComponent<EnemyManager>()->slotPositions;
  for (const Shape& shape : {Shape{640, 1136, DeviceOrientation::Portrait, 112.0f / 1136},
                             Shape{1136, 640, DeviceOrientation::LandscapeLeft, 96.0f / 640}}) {
    SCOPED_TRACE(shape.width);
    Open(shape.width, shape.height);
    auto* object = GameObject::Create("Camera");
    auto* camera = object->AddComponent<Camera>();
    object->AddComponent<CameraSizeFitter>()->OnChangeDeviceOrientation(shape.orientation);
    const float top = object->transform().localPosition().y + camera->orthographicSize();
    const float bottom = top - 2 * camera->orthographicSize();
    const float bandBottom = top - shape.band * 2 * camera->orthographicSize();
    const BattlefieldPlacement placement = BattlefieldPlacement::For(shape.orientation == DeviceOrientation::Portrait);
    for (Vector3 designed : places) {
      const float y = placement.InAir(designed).y;
      EXPECT_LT(y + kSubTop, bandBottom) << designed.y;
      EXPECT_GT(y - kSubBottom, bottom) << designed.y;
    }
  }
}

// On the portrait screen the menu icons stand in a column at the right edge over the play area (from about three
// quarters across): every enemy's place, its life gauge's width included, and the widest boss end left of it, the
// boss still clear of the hero.
TEST_F(CameraTest, InPortraitTheEnemiesStandLeftOfTheIconColumnAndTheBossBesideTheHero) {
  constexpr float kColumnLeft = 476.0f / 640 * 11.36f - 5.68f;
  constexpr float kSubGaugeHalf = 48.0f / 640 * 11.36f, kWidestBossHalf = 2.1f, kHeroHalf = 0.8f;
  auto* manager = GameObject::Create("Enemies")->AddComponent<EnemyManager>();
  const BattlefieldPlacement portrait = BattlefieldPlacement::For(true);
  for (Vector3 designed : manager->slotPositions) EXPECT_LT(portrait.InAir(designed).x + kSubGaugeHalf, kColumnLeft);
  const Vector3 boss = portrait.Facing(manager->bossPosition);
  EXPECT_LT(boss.x + kWidestBossHalf, kColumnLeft + 0.1f);
  EXPECT_GT(boss.x - kWidestBossHalf, BattlefieldPlacement::HeroX + kHeroHalf);
  EXPECT_FLOAT_EQ(boss.y, portrait.OnGround(manager->bossPosition).y);
}

// On the landscape screen the VIP button hangs under the top band left of the menu icons (its left edge 820 of
// 1136 pixels across, its lower edge 180 of 640 down): a sub-enemy's life gauge that rises above the button's
// lower edge ends left of it, so the button never hides it; the boss still stands clear of the hero.
TEST_F(CameraTest, InLandscapeTheFlyersGaugesStayLeftOfTheVipButton) {
  constexpr float kVipLeft = 820.0f / 100 - 5.68f, kVipBottom = 3.2f - 180.0f / 100;
  constexpr float kSubGaugeHalf = 48.0f / 100, kSubGaugeTop = 0.87f + 0.06f;
  constexpr float kWidestBossHalf = 2.1f, kHeroHalf = 0.8f;
  auto* manager = GameObject::Create("Enemies")->AddComponent<EnemyManager>();
  const BattlefieldPlacement landscape = BattlefieldPlacement::For(false);
  bool anyUnderTheButtonsHeight = false;
  for (Vector3 designed : manager->slotPositions) {
    const Vector3 placed = landscape.InAir(designed);
    if (placed.y + kSubGaugeTop <= kVipBottom) continue;
    anyUnderTheButtonsHeight = true;
    EXPECT_LT(placed.x + kSubGaugeHalf, kVipLeft) << designed.x << "," << designed.y;
  }
  EXPECT_TRUE(anyUnderTheButtonsHeight);  // the highest flyers do rise that far
  const Vector3 boss = landscape.Facing(manager->bossPosition);
  EXPECT_GT(boss.x - kWidestBossHalf, BattlefieldPlacement::HeroX + kHeroHalf);
  EXPECT_FLOAT_EQ(boss.y, manager->bossPosition.y);
}

TEST_F(CameraTest, ThePlacerMovesItsObjectsAndBackAtEveryTurn) {
  auto* hero = GameObject::Create("Hero");
  hero->transform().SetLocalPosition({-2.3f, -0.75f, 0});
  auto* flyer = GameObject::Create("Flyer");
  flyer->transform().SetLocalPosition({-1.25f, 1.0f, 0});
  auto* placer = GameObject::Create("Placer")->AddComponent<BattlefieldPlacer>();
  placer->Add(hero->transform(), BattlefieldPlacer::Kind::Ground);
  placer->Add(flyer->transform(), BattlefieldPlacer::Kind::Air);
  for (bool turned : {true, false, true, true, false}) {
    placer->Place(turned);
    const BattlefieldPlacement now = BattlefieldPlacement::For(turned);
    EXPECT_NEAR(hero->transform().localPosition().y, now.OnGround({-2.3f, -0.75f, 0}).y, 1e-5f);
    EXPECT_NEAR(flyer->transform().localPosition().y, now.InAir({-1.25f, 1.0f, 0}).y, 1e-5f);
    EXPECT_FLOAT_EQ(hero->transform().localPosition().x, -2.3f);
  }
}

TEST_F(CameraTest, TheMoverEasesInAndOutAndCallsBackAtTheEnd) {
  auto* object = GameObject::Create("Rig");
  object->transform().SetLocalPosition({1, 2, -10});
  auto* mover = object->AddComponent<CameraMover>();
  EXPECT_FLOAT_EQ(mover->DefaultPositionX(), 1);
  int done = 0;
  mover->MoveTo(0, 4, 1, [&] { ++done; });
  Frames(15);  // a quarter: 3t² − 2t³ = 0.15625
  EXPECT_NEAR(object->transform().localPosition().x, 4 * 0.15625f, 0.1f);
  Frames(15);
  EXPECT_NEAR(object->transform().localPosition().x, 2, 0.1f);
  Frames(31);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 4);
  EXPECT_FLOAT_EQ(object->transform().localPosition().y, 2);
  EXPECT_EQ(done, 1);
  mover->MoveToDefault([&] { ++done; });
  Frames(62);
  EXPECT_FLOAT_EQ(object->transform().localPosition().x, 1);
  EXPECT_EQ(done, 2);
}

}  // namespace
