// Bullets of every kind in flight around a stage enemy, a hit with its effect and damage numbers (one critical),
// written to bullet_screenshots/bullets.png under the build folder to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "BulletFixture.h"
#include "battle/companion/CompanionBullet.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyTemplates.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/localization/LanguageManager.h"

namespace qv {
namespace {

using platform::GameObject;
using platform::Vector3;

// Renders one still of the bullets, an enemy, a hit effect and two damage numbers for a person to
// judge by eye. The test puts up the canvas and managers first, gives the enemy 60 frames to take
// its place, then launches the bullets and saves the picture six frames later. Its checks cover
// only that the image file exists and that both numbers are still in the list. The language it
// forces is undone in the teardown, which also runs when an assertion ends the test early.
class BulletScreenshotTest : public testing::BulletTest {
 protected:
  void TearDown() override {
    // The language is set through a static call before a LanguageManager exists, so it would
    // outlive this test's objects and carry over to later tests in the same process.
    LanguageManager::SetRunLanguage(std::nullopt);
    BulletTest::TearDown();
  }
};

TEST_F(BulletScreenshotTest, BulletsHitsAndDamageNumbers) {
  LanguageManager::SetRunLanguage(LanguageDataType::Japan);
  GameObject::Create("LanguageManager")->AddComponent<LanguageManager>();
  platform::Camera* camera = platform::Camera::main();
  camera->SetBackgroundColor(platform::Color(0.69f, 0.88f, 1, 1));
  Canvas();
  DamageEffectManager* numbers = Numbers();
  auto* hits = GameObject::Create("HitEffectManager")->AddComponent<HitEffectManager>();
  hits->SetLowPower(false);
  battle->hitEffects = hits;

  auto* enemy = EnemyTemplates::Instantiate(EnemyTemplates::Kind::Enemy, "Puffball")->GetComponent<Enemy>();
  enemy->Initialize(EnemyType::Normal, InfiniteFloat(1, 9), {}, {}, {});
  enemy->standPosition = {1.2f, 0, 0};
  Frames(60);

  // Launch sets the gravity scale to 0 and passes no velocity, so even the thrown kind hangs where
  // it is placed, and its 2 s lifetime far outlasts the frames before the picture.
  Launch(templates.miboBullet, {-2.6f, 1.8f, 0});
  Launch(templates.miboBullet, {-1.6f, 2.4f, 0});
  Launch(templates.machineGunBullet, {-2.4f, -0.6f, 0});
  Launch(templates.machineGunBullet, {-1.8f, -0.5f, 0});
  Launch(templates.laserBullet, {-1.4f, -2.2f, 0});
  Launch(templates.cutterBullet, {-2.2f, 3.6f, 0});
  for (std::size_t i = 0; i < templates.companionBullets.size(); ++i) {
    // Companion bullets come from their own pools and do not pass through Launch, so their gravity
    // is cleared by hand. They stand in a row 0.6 apart: index 0 at x = -2.6, index 2 at -1.4.
    CompanionBullet* bullet =
        bullets->CreateCompanionBullet(templates.companionBullets[i], {-2.6f + 0.6f * static_cast<float>(i), -3.4f, 0});
    bullet->GetComponent<platform::Rigidbody2D>()->SetGravityScale(0);
  }
  numbers->AddEffect(InfiniteFloat(12.5f, 3), {1.0f, 1.2f, 0}, false);
  numbers->AddEffect(InfiniteFloat(345.6f, 6), {1.6f, 0.2f, 0}, true);
  hits->CreateEffect(templates.hitEffect, {0.6f, 0.5f, 0});
  // A few frames carry the numbers and the effect past their first moment. Keep the run short,
  // since the final assertion needs both numbers still listed.
  Frames(6);
  Redraw();

  auto folder = std::filesystem::current_path() / "bullet_screenshots";
  std::filesystem::create_directories(folder);
  display->SaveScreenshot((folder / "bullets.png").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "bullets.png"));
  ASSERT_EQ(numbers->EffectList().size(), 2u);
}

}  // namespace
}  // namespace qv
