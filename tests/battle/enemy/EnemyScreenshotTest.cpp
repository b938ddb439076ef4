// A stage enemy with its name and HP gauge and three sub-enemies with the gauges that follow them, written to
// enemy_screenshots/enemies.png under the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "EnemyFixture.h"
#include "battle/enemy/EnemyHud.h"
#include "platform/render/Camera.h"
#include "platform/ui/Ui.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"

namespace qv {
namespace {

using testing::F;

class EnemyScreenshotTest : public testing::EnemyTest {};

TEST_F(EnemyScreenshotTest, AnEnemyAndThreeSubEnemiesWithTheirGauges) {
  auto* cameraObject = platform::GameObject::Create("Main Camera");
  cameraObject->transform().SetLocalPosition({0, 0, -10});
  auto* camera = cameraObject->AddComponent<platform::Camera>();
  camera->SetBackgroundColor(platform::Color(0.69f, 0.88f, 1, 1));
  camera->FitWorldWidth();
  auto* canvasObject = platform::GameObject::Create("PortraitCanvas");
  auto* area = canvasObject->AddComponent<platform::RectTransform>();
  auto* canvas = canvasObject->AddComponent<platform::Canvas>();
  canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(camera);
  canvas->SetReferenceResolution({640, 1136});

  EnemyHud hud = EnemyHud::Build(*area, 120, 0);
  hud.AttachTo(*manager, 1);
  manager->mainCamera = camera;
  manager->uiCamera = camera;
  manager->nameOf = [](int) { return std::string("Puffball"); };
  manager->slotPositions = {
      {{0.6f, 0.4f, 0}, {-1.4f, 2.6f, 0}, {1.6f, 2.4f, 0}, {2.0f, -1.4f, 0}, {-1.8f, -1.6f, 0}, {1.2f, -2.8f, 0}}};

  Enemy* enemy = SpawnEnemy(10);
  std::vector<SubEnemy*> subs{SpawnSub(10), SpawnSub(10), SpawnSub(10)};
  for (auto* sub : subs) ASSERT_NE(sub, nullptr);
  Frames(60);  // every appearance is over
  enemy->AddDamage(BulletOwner::Companion, enemy->MaxHp() * 0.35f, {}, false);
  subs[0]->AddDamage(BulletOwner::Companion, subs[0]->MaxHp() * 0.5f, {}, false);
  Frames(30);  // the HP text has counted down
  Redraw();

  auto folder = std::filesystem::current_path() / "enemy_screenshots";
  std::filesystem::create_directories(folder);
  display->SaveScreenshot((folder / "enemies.png").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "enemies.png"));

  EXPECT_EQ(hud.nameText->text(), "Puffball");
  EXPECT_FLOAT_EQ(hud.hpGauge->Percentage(), 0.65f);
  EXPECT_FLOAT_EQ(subs[0]->HpGauges()[1]->Percentage(), 0.5f);
  // Every copy of the small gauge moves a bar of its own.
  for (auto* sub : subs) EXPECT_NE(sub->HpGauges()[1]->gauge.Get(), hud.subGaugeTemplate->gauge.Get());
  // Each sub-enemy's gauge floats above it: its screen point is the sub-enemy's, a little higher.
  for (auto* sub : subs) {
    const auto gaugeScreen = camera->WorldToScreenPoint(sub->HpGauges()[1]->transform().position());
    const auto subScreen = camera->WorldToScreenPoint(sub->transform().position());
    EXPECT_NEAR(gaugeScreen.x, subScreen.x, 1);
    EXPECT_GT(gaugeScreen.y, subScreen.y + 20);
  }
}

}  // namespace
}  // namespace qv
