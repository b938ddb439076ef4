// Bullets: the launch and its lifetime in the bullet's time group, the pools by template name, the hit looks,
// the single return, and the hit stop of penetrating bullets.
#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "battle/companion/CompanionBullet.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"
#include "presentation/widgets/AnimationEventReceiver.h"

namespace qv {
namespace {

using platform::Vector3;

class BulletLaunchTest : public testing::BulletTest {};

TEST_F(BulletLaunchTest, TheLaunchStoresPowerMovesByThePivotAndSetsTheVelocity) {
  Bullet* bullet = bullets->CreateBullet(templates.miboBullet, {1, 2, 0});
  ASSERT_NE(bullet, nullptr);
  BulletInitializeInfo info;
  info.instantiatePivot = {0.5f, -0.25f, 0};
  bullet->Initialize(InfiniteFloat(7, 0), info, Vector3(3, 4, 0), true);
  EXPECT_TRUE(Same(bullet->Power(), 7));
  EXPECT_TRUE(bullet->IsCritical());
  EXPECT_EQ(bullet->transform().position(), Vector3(1.5f, 1.75f, 0));
  EXPECT_EQ(bullet->GetComponent<platform::Rigidbody2D>()->velocity(), platform::Vector2(3, 4));
}

TEST_F(BulletLaunchTest, TheRandomVelocityTurnsWithinTheSpreadAndKeepsItsSpeed) {
  BulletInitializeInfo info;
  info.velocity = {10, 0};
  info.randomAngle = 20;
  float lowest = 90, highest = -90;
  for (int i = 0; i < 400; ++i) {
    const platform::Vector2 v = info.RandomVelocity();
    EXPECT_NEAR(v.Magnitude(), 10, 1e-4f);
    const float degrees = std::atan2(v.y, v.x) * 57.29578f;
    lowest = std::min(lowest, degrees);
    highest = std::max(highest, degrees);
  }
  EXPECT_GE(lowest, -20.001f);
  EXPECT_LE(highest, 20.001f);
  EXPECT_LT(lowest, -15);  // both sides are reached
  EXPECT_GT(highest, 15);
  info.randomAngle = 0;
  EXPECT_EQ(info.RandomVelocity(), platform::Vector2(10, 0));
}

TEST_F(BulletLaunchTest, TheLifetimeIsCountedInTheBulletsGroupAndFreezesWithIt) {
  Bullet* bullet = Launch(templates.machineGunBullet, {-4, 4, 0});
  ASSERT_NE(bullet, nullptr);
  ASSERT_EQ(bullet->timeGroup, TimeGroup::PlayerPosition);
  Frames(60);  // 1 s of 2
  times->ChangeTimeScale(0, TimeGroup::PlayerPosition);
  Frames(180);  // frozen: the lifetime stands still
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  times->ChangeTimeScale(1, TimeGroup::PlayerPosition);
  Frames(55);
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  Frames(10);  // 2 s of group time in all
  EXPECT_FALSE(bullet->gameObject().activeSelf());
}

TEST_F(BulletLaunchTest, ABulletGoesBackOnceHoweverOftenItReturns) {
  Bullet* bullet = Launch(templates.miboBullet, {-4, 4, 0});
  int returns = 0;
  bullet->SetReturnCallback([&] { ++returns; });
  bullet->OnReturn();
  bullet->OnReturn();  // lifetime and hit in the same frame
  EXPECT_EQ(returns, 1);

  // Through the pool: the second return is ignored, so two rents give two bullets.
  Bullet* pooled = Launch(templates.miboBullet, {-4, 4, 0});
  pooled->OnReturn();
  pooled->OnReturn();
  Bullet* first = bullets->CreateBullet(templates.miboBullet, {0, 0, 0});
  Bullet* second = bullets->CreateBullet(templates.miboBullet, {0, 0, 0});
  EXPECT_EQ(first, pooled);
  EXPECT_NE(second, pooled);
}

TEST_F(BulletLaunchTest, PoolsAreKeptByTemplateNameAndReuseReturnedBullets) {
  Bullet* bullet = Launch(templates.miboBullet, {-4, 4, 0});
  bullet->OnReturn();
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  Bullet* again = Launch(templates.miboBullet, {-3, 4, 0});
  EXPECT_EQ(again, bullet);
  EXPECT_TRUE(again->gameObject().activeSelf());
  EXPECT_TRUE(again->IsHittable());
  EXPECT_EQ(again->transform().parent(), bullets->bulletParentTransform.Get());

  // Another template of the same name shares the pool: the returned copy of the first comes back.
  again->OnReturn();
  auto* twin = platform::Instantiate(templates.miboBullet, &templates.root->transform());
  twin->gameObject().SetName("MiboBullet");
  EXPECT_EQ(bullets->CreateBullet(twin, {0, 0, 0}), bullet);
  // A different name has its own pool.
  EXPECT_NE(bullets->CreateBullet(templates.machineGunBullet, {0, 0, 0}), bullet);
  EXPECT_EQ(bullets->CreateBullet(nullptr, {0, 0, 0}), nullptr);
}

TEST_F(BulletLaunchTest, CompanionBulletsHaveTheirOwnPools) {
  CompanionBullet* bullet = bullets->CreateCompanionBullet(templates.companionBullets[0], {1, 1, 0});
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->GetBulletOwner(), BulletOwner::Companion);
  EXPECT_EQ(bullet->transform().position(), Vector3(1, 1, 0));
  bullet->OnReturn();
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(bullets->CreateCompanionBullet(templates.companionBullets[0], {0, 0, 0}), bullet);
  EXPECT_NE(bullets->CreateCompanionBullet(templates.companionBullets[1], {0, 0, 0}), bullet);
}

class BulletHitTest : public testing::BulletTest {};

TEST_F(BulletHitTest, ACriticalHitPlaysHitCriticalShakesTheCameraAndReturnsThroughItsClip) {
  Bullet* bullet = Launch(templates.miboBullet, {-4, 4, 0}, 10, true);
  auto* collider = bullet->GetComponent<platform::Collider2D>();
  bullet->Hit();
  EXPECT_TRUE(bullet->IsHaveHit());
  EXPECT_FALSE(bullet->IsHittable());
  EXPECT_FALSE(collider->enabled());
  EXPECT_EQ(testing::Reacted(*cameraAnimator), "Critical");
  EXPECT_EQ(testing::Reacted(*bullet->GetComponent<platform::Animator>()), "HitCritical");
  EXPECT_TRUE(bullet->gameObject().activeSelf());
  Frames(40);  // the hit clip's last event hands it back
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_TRUE(collider->enabled());
}

TEST_F(BulletHitTest, AThrownBulletPicksOneOfFourHitLooksWithoutShakingTheCamera) {
  platform::Random::InitState(3);
  std::vector<bool> seen(4, false);
  for (int i = 0; i < 40; ++i) {
    Bullet* bullet = Launch(templates.miboBullet, {-4, 4, 0});
    bullet->Hit();
    auto* animator = bullet->GetComponent<platform::Animator>();
    const int look = animator->GetInteger("Random");
    ASSERT_GE(look, 0);
    ASSERT_LT(look, 4);
    seen[static_cast<std::size_t>(look)] = true;
    EXPECT_EQ(testing::Reacted(*animator), "Hit" + std::to_string(look));
    bullet->OnReturn();
  }
  EXPECT_EQ(seen, std::vector<bool>(4, true));
  EXPECT_EQ(testing::Reacted(*cameraAnimator), "Idle");
}

TEST_F(BulletHitTest, ABulletWithoutHitLookReturnsAtOnceAndAHitWhileNotHittableIsIgnored) {
  // The companion-less penetrating templates have no receiver; a plain bullet without one returns at once.
  Bullet* bullet = Launch(templates.machineGunBullet, {-4, 4, 0});
  auto* plain = platform::Instantiate(templates.machineGunBullet, &templates.root->transform());
  plain->gameObject().SetName("PlainBullet");
  platform::Destroy(plain->GetComponent<AnimationEventReceiver>());
  Frames(1);
  Bullet* quick = Launch(plain, {-4, 3, 0});
  quick->Hit();
  EXPECT_FALSE(quick->gameObject().activeSelf());

  bullet->Hit();
  int returns = 0;
  bullet->SetReturnCallback([&] { ++returns; });
  bullet->Hit();  // already spent
  EXPECT_EQ(returns, 0);
}

class PenetrateTest : public testing::BulletTest {
 protected:
  float Scale(TimeGroup group) const { return times->GetTimeScale(group); }
};

TEST_F(PenetrateTest, ALaserFreezesHeroAndEnemiesForItsHitIntervalAndShakesOnItsFirstHitOnly) {
  Bullet* laser = Launch(templates.laserBullet, {-4, 4, 0});
  laser->Hit();
  EXPECT_EQ(Scale(TimeGroup::PlayerPosition), 0);
  EXPECT_EQ(Scale(TimeGroup::Enemy), 0);
  EXPECT_EQ(Scale(TimeGroup::EnemyPosition), 0);
  EXPECT_EQ(Scale(TimeGroup::CutterBullet), 1);
  EXPECT_EQ(testing::Reacted(*cameraAnimator), "Critical");
  EXPECT_TRUE(laser->IsHittable());  // still within the step of its hit
  EXPECT_TRUE(laser->gameObject().activeSelf());

  Frames(2);  // a physics step later: frozen, not hittable
  EXPECT_FALSE(laser->IsHittable());
  Frames(6);  // 0.1 s of real time
  EXPECT_TRUE(laser->IsHittable());
  EXPECT_EQ(Scale(TimeGroup::PlayerPosition), 1);
  EXPECT_EQ(Scale(TimeGroup::Enemy), 1);

  cameraAnimator->Play("Idle");
  laser->Hit();  // its second hit stops the game again, without a shake
  EXPECT_EQ(Scale(TimeGroup::Enemy), 0);
  EXPECT_EQ(testing::Reacted(*cameraAnimator), "Idle");
}

TEST_F(PenetrateTest, ACutterFreezesTheEnemiesButNotTheHeroAndNeverShakes) {
  Bullet* cutter = Launch(templates.cutterBullet, {-4, 4, 0});
  ASSERT_EQ(cutter->timeGroup, TimeGroup::CutterBullet);
  cutter->Hit();
  EXPECT_EQ(Scale(TimeGroup::PlayerPosition), 1);
  EXPECT_EQ(Scale(TimeGroup::Enemy), 0);
  EXPECT_EQ(Scale(TimeGroup::EnemyPosition), 0);
  EXPECT_EQ(testing::Reacted(*cameraAnimator), "Idle");
}

TEST_F(PenetrateTest, ThreeZonesInOneStepAreAllHitButStartOneStop) {
  testing::TargetEnemy* enemy = Target({0, 0, 0});
  std::vector<DamageTrigger*> zones{Zone(*enemy, {-0.4f, 0, 0}, {0.3f, 0.3f}), Zone(*enemy, {0, 0, 0}, {0.3f, 0.3f}),
                                    Zone(*enemy, {0.4f, 0, 0}, {0.3f, 0.3f})};
  // The laser is applied by hand, away from the zones, so no contact of the physics step adds a hit.
  Bullet* laser = Launch(templates.laserBullet, {-4, 4, 0}, 10);
  int stops = 0;
  // Counting the stops: each one starts a freeze that a scale check between the zones sees.
  for (DamageTrigger* zone : zones) {
    const bool frozenBefore = Scale(TimeGroup::Enemy) == 0;
    zone->Hit(*laser->GetComponent<platform::Collider2D>(), *laser);
    if (!frozenBefore && Scale(TimeGroup::Enemy) == 0) ++stops;
  }
  EXPECT_EQ(stops, 1);
  EXPECT_TRUE(Same(enemy->Hp(), 970));

  // A step later the frozen laser deals nothing until its stop is over.
  Frames(2);
  zones[0]->Hit(*laser->GetComponent<platform::Collider2D>(), *laser);
  EXPECT_TRUE(Same(enemy->Hp(), 970));
  Frames(6);
  zones[0]->Hit(*laser->GetComponent<platform::Collider2D>(), *laser);
  EXPECT_TRUE(Same(enemy->Hp(), 960));
}

TEST_F(PenetrateTest, AStopEndsEvenWhenItsBulletGoesBackDuringIt) {
  Bullet* cutter = Launch(templates.cutterBullet, {-4, 4, 0});
  cutter->Hit();
  cutter->OnReturn();  // its lifetime ran out within the stop
  EXPECT_FALSE(cutter->gameObject().activeSelf());
  Frames(8);
  EXPECT_EQ(Scale(TimeGroup::Enemy), 1);
  EXPECT_EQ(Scale(TimeGroup::EnemyPosition), 1);
}

TEST_F(PenetrateTest, APenetratingBulletStayingInAZoneHitsAgainAfterEachStop) {
  testing::TargetEnemy* enemy = Target({0, 0, 0});
  Zone(*enemy, {0, 0, 0}, {1, 1});
  Launch(templates.laserBullet, {0, 0, 0}, 10, false, 100);
  Frames(3);  // enter, then the first stay hits
  EXPECT_TRUE(Same(enemy->Hp(), 990));
  Frames(60);  // a second of real time: a hit after every stop of 0.1 s and a physics step
  const float hp = enemy->Hp().ToFloat();
  EXPECT_LE(hp, 990 - 10 * 7);
  EXPECT_GE(hp, 990 - 10 * 11);
}

}  // namespace
}  // namespace qv
