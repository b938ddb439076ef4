// A companion's shooting timer, its critical shots, and the homing turn and target of its bullet.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "battle/companion/Companion.h"
#include "battle/companion/CompanionBullet.h"
#include "battle/companion/CompanionFixture.h"
#include "battle/companion/CompanionTemplates.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyTemplates.h"
#include "platform/math/Random.h"

using namespace qv;
using qv::testing::CompanionTest;

namespace {

// Every draw is the same number: 0 or 1.
class FixedRandom final : public platform::RandomSource {
 public:
  explicit FixedRandom(bool one) : one(one) {}
  // All bits set or all clear are the two ends of the range, so a chance strictly between 0 and 1
  // gives the same outcome on every draw.
  std::uint64_t NextUInt64() override { return one ? ~0ull : 0; }
  bool one;
};

// One call of the timer on a fresh companion. The shot is due at interval times magnification, and
// carried is the time left on the timer afterwards.
struct TimerCase {
  float interval, magnification, frame;
  bool shoots;
  float carried;
};

TEST_F(CompanionTest, TheShotTimerFiresAtMostOnceAFrameAtTheIntervalTimesTheFactorAndCarriesTheRest) {
  const TimerCase cases[] = {
      {0.2f, 1, 0.5f, true, 0.3f},   // one shot, not two, in a long frame
      {1.0f, 1, 0.5f, false, 0.5f},  //
      {1.0f, 0.5f, 0.5f, true, 0},   // a faster companion
      {2.0f, 1.5f, 2.9f, false, 2.9f},
      {1.0f, 1, 1.0f, true, 0},  // exactly at the interval
  };
  for (const TimerCase& c : cases) {
    Companion* companion = CompanionTemplates::Instantiate("FoxKit", nullptr);
    companion->Initialize(1, InfiniteFloat(10, 0), c.interval);
    companion->ChangeShotIntervalMagnification(c.magnification);
    // In the first case 0.5 - 0.2 leaves 0.3, enough for another shot, which has to wait for the
    // next call. In the fourth the shot is due at 2.0 × 1.5 = 3.0, so 2.9 only accumulates.
    EXPECT_EQ(companion->AdvanceShotTimer(c.frame), c.shoots) << c.interval << " " << c.frame;
    EXPECT_NEAR(companion->ShotTimer(), c.carried, 1e-5f);
  }
}

TEST_F(CompanionTest, ACompanionShootsOnlyWhileTheHeroLetsItAct) {
  Companion* companion = CompanionTemplates::Instantiate("OwlChick", nullptr);
  companion->Initialize(5, InfiniteFloat(10, 0), 0.5f);
  bool actionable = false;
  // The lambda captures the local flag by reference, so changing the flag later is enough to let
  // the companion act.
  companion->isActionable = [&] { return actionable; };
  Frames(60);
  // The timer stands still while the companion may not act. If it kept running, a shot would be
  // due the moment the hero lets it act again.
  EXPECT_EQ(companion->ShotTimer(), 0);
  EXPECT_EQ(companion->ShotCount(), 0);
  actionable = true;
  // With an interval of 0.5 s two shots are due within 60 frames; the extra frame absorbs rounding
  // in the summed frame times.
  Frames(61);  // a second of frames
  EXPECT_EQ(companion->ShotCount(), 2);
}

TEST_F(CompanionTest, ACriticalShotNeedsAChanceAboveZeroThatReachesTheDraw) {
  Companion* companion = CompanionTemplates::Instantiate("FoxKit", nullptr);
  companion->Initialize(1, InfiniteFloat(10, 0), 1);
  platform::Random::SetShared(std::make_unique<FixedRandom>(false));
  // A plain "draw is at most chance" would call 0 against 0 critical, so a chance of zero has to
  // be ruled out separately.
  companion->Shot();  // chance 0, draw 0
  EXPECT_FALSE(companion->LastShotCritical());

  GameLogic::PowerUp(PowerUpExecutor::CompanionSkill, 1, PowerUpState::Add, PowerUpCategory::CompanionCritical, 0.3f);
  // The draw is still 0, now against a chance of 0.3, so the shot is critical.
  companion->Shot();
  EXPECT_TRUE(companion->LastShotCritical());
  // The highest draw lies above 0.3, so the same chance now gives a normal shot.
  platform::Random::SetShared(std::make_unique<FixedRandom>(true));
  companion->Shot();
  EXPECT_FALSE(companion->LastShotCritical());
  EXPECT_EQ(companion->ShotCount(), 3);
  // The random source is shared by the whole program; left in place, the fixed one would reach the
  // tests that follow.
  platform::Random::SetShared(nullptr);
  // A power of 10 becomes 50, five times the normal shot.
  EXPECT_TRUE(qv::testing::Same(GameLogic::CompanionCriticalMagnification(InfiniteFloat(10, 0)), InfiniteFloat(50, 0)));
}

TEST_F(CompanionTest, TheTemplatesCarryTheirBulletsAndTheBulletsBelongToTheCompanions) {
  Companion* companion = CompanionTemplates::Instantiate("DragonKnight", nullptr);
  ASSERT_NE(companion->bulletTemplate.Get(), nullptr);
  ASSERT_NE(companion->criticalBulletTemplate.Get(), nullptr);
  EXPECT_NE(companion->bulletTemplate.Get(), companion->criticalBulletTemplate.Get());
  EXPECT_EQ(companion->bulletTemplate->GetBulletOwner(), BulletOwner::Companion);
  EXPECT_EQ(CompanionTemplates::KindOf("DragonKnight"), "Dragon");
  EXPECT_EQ(CompanionTemplates::Instantiate("", nullptr), nullptr);
}

// Angles are in degrees, counted from +x, with a negative one meaning a turn to the other side.
struct SteerCase {
  float targetDegrees;  // direction of the target from the bullet, velocity along +x
  float frame;
  float expectedDegrees;  // the velocity's direction after the turn
};

// The angle to the target in degrees is limited to ±1, and that number is then used as radians per
// second. For 90 degrees over 0.5 s this gives 1 × 0.5 = 0.5 radians, about 28.6 degrees.
TEST(CompanionBulletSteer, TheTurnIsTheClampedDegreesTakenAsRadiansPerSecond) {
  constexpr float kRadiansToDegrees = 57.29578f;
  const SteerCase cases[] = {
      {90, 0.5f, 0.5f * kRadiansToDegrees},    // clamped to 1: half a radian in half a second
      {-90, 0.5f, -0.5f * kRadiansToDegrees},  // the other way
      {0.2f, 0.5f, 0.1f * kRadiansToDegrees},  // nearly aligned: 0.2 × 0.5 radians
      {0, 0.5f, 0},
  };
  for (const SteerCase& c : cases) {
    const float r = c.targetDegrees / kRadiansToDegrees;
    // The target is 2 away while the speed is 3, so a result that took its length from the
    // direction would fail the speed check.
    const platform::Vector2 v = CompanionBullet::Steer({3, 0}, {std::cos(r) * 2, std::sin(r) * 2}, 1.0f, c.frame);
    EXPECT_NEAR(std::atan2(v.y, v.x) * kRadiansToDegrees, c.expectedDegrees, 1e-3f) << c.targetDegrees;
    EXPECT_NEAR(std::hypot(v.x, v.y), 3.0f, 1e-4f);  // the speed stays
  }
}

TEST_F(CompanionTest, ABulletHitsOnlyItsTargetAndFliesStraightOnPastADeadOne) {
  CompanionBullet* bullet =
      platform::Instantiate(CompanionTemplates::BulletTemplate("Fox", false), static_cast<platform::Transform*>(nullptr));
  ASSERT_NE(bullet, nullptr);
  bullet->Initialize(InfiniteFloat(10, 0));
  // Before it has a target the bullet flies along +x at its own speed.
  EXPECT_FLOAT_EQ(bullet->rigidbody2d->velocity().x, bullet->speed);
  EXPECT_FLOAT_EQ(bullet->rigidbody2d->velocity().y, 0);

  // Makes an enemy with a life of 1 and empty callbacks, so its death sets off nothing else in the
  // test.
  auto spawn = [](platform::Vector3 position) {
    auto* enemy = EnemyTemplates::Instantiate(EnemyTemplates::Kind::Enemy, "Puffball")->GetComponent<Enemy>();
    enemy->Initialize(EnemyType::Normal, InfiniteFloat(1, 0), [] {}, [] {}, [] {});
    enemy->transform().SetPosition(position);
    return enemy;
  };
  Enemy* above = spawn({0, 3, 0});
  Enemy* other = spawn({3, 0, 0});
  // One call both chooses the target and turns the velocity, so the checks below need no frame.
  bullet->HomeOn(above, 0.1f);
  EXPECT_TRUE(bullet->CheckTarget(above));
  EXPECT_FALSE(bullet->CheckTarget(other));
  EXPECT_GT(bullet->rigidbody2d->velocity().y, 0);  // turning up

  // Damage of 1 × 10³ against a life of 1 kills in one hit.
  ASSERT_TRUE(above->AddDamage(BulletOwner::Companion, InfiniteFloat(1, 3), nullptr, false));
  ASSERT_TRUE(above->IsDead());
  const platform::Vector2 before = bullet->rigidbody2d->velocity();
  bullet->HomeOn(above, 0.1f);
  EXPECT_FLOAT_EQ(bullet->rigidbody2d->velocity().x, before.x);
  EXPECT_FLOAT_EQ(bullet->rigidbody2d->velocity().y, before.y);
  bullet->HomeOn(other, 0.1f);  // another attackable enemy is chosen: it homes on that one
  EXPECT_TRUE(bullet->CheckTarget(other));
  EXPECT_FALSE(bullet->CheckTarget(above));
  // With no target given, the bullet also lets go of the one it had, so it no longer accepts that
  // enemy.
  bullet->HomeOn(nullptr, 0.1f);
  EXPECT_FALSE(bullet->CheckTarget(other));
}

TEST_F(CompanionTest, ABulletGoesBackAfterItsLifetime) {
  CompanionBullet* bullet =
      platform::Instantiate(CompanionTemplates::BulletTemplate("Owl", false), static_cast<platform::Transform*>(nullptr));
  int returned = 0;
  bullet->SetReturnCallback([&] { ++returned; });
  bullet->Initialize(InfiniteFloat(1, 0));
  // Stops two frames short of the lifetime; the four frames after it end two frames past it. This
  // leaves room for rounding on both sides, and the count of 1 also rules out a second return.
  Frames(static_cast<int>(bullet->lifeTime * 60) - 2);
  EXPECT_EQ(returned, 0);
  Frames(4);
  EXPECT_EQ(returned, 1);
}

}  // namespace
