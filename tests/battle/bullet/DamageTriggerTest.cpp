// Hit zones: the damage times the zone's factor, the hit from above or below, the killing hit, a bullet that
// touches two zones at once, the penetrating hit point and the damage by owner.
#include <gtest/gtest.h>

#include "BulletFixture.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/enemy/Enemy.h"
#include "battle/enemy/EnemyTemplates.h"
#include "battle/points/StatusManager.h"

namespace qv {
namespace {

using platform::Vector2;
using platform::Vector3;

// The targets stand in a small context with the damage numbers and the damage per second, which the zones show
// and record their hits in.
class DamageTriggerTest : public testing::BulletTest {
 protected:
  void SetUp() override {
    BulletTest::SetUp();
    numbers = Numbers();
    status = platform::GameObject::Create("StatusManager")->AddComponent<StatusManager>();
    battle->damageEffects = numbers;
    battle->status = status;
  }
  testing::TargetEnemy* Target(Vector3 position, float hp = 1000, EnemyType type = EnemyType::Normal) {
    testing::TargetEnemy* enemy = BulletTest::Target(position, hp, type);
    enemy->battle = battle;
    return enemy;
  }
  platform::Collider2D& ColliderOf(platform::Component& bullet) { return *bullet.GetComponent<platform::Collider2D>(); }
  // The hero's and the companions' damage the damage per second holds (its window outlasts every test here).
  float PlayerDamage() const { return Recorded(&DPSSet::playerDPS); }
  float CompanionDamage() const { return Recorded(&DPSSet::companionDPS); }
  float Recorded(InfiniteFloat DPSSet::*owner) const {
    InfiniteFloat sum = InfiniteFloat::Zero();
    for (const DPSSet& second : status->DpsList()) sum += second.*owner;
    return sum.ToFloat();
  }

  std::shared_ptr<MainBattle> battle = std::make_shared<MainBattle>();
  DamageEffectManager* numbers = nullptr;
  StatusManager* status = nullptr;
};

TEST_F(DamageTriggerTest, AZoneMultipliesTheDamageOfEveryBullet) {
  testing::TargetEnemy* enemy = Target({0, 0, 0});
  DamageTrigger* weak = Zone(*enemy, {0, 0, 0}, {1, 1}, 2);
  Bullet* thrown = Launch(templates.miboBullet, {0, 0.2f, 0}, 10);
  weak->Hit(ColliderOf(*thrown), *thrown);
  EXPECT_TRUE(Same(enemy->Hp(), 980));
  Bullet* laser = Launch(templates.laserBullet, {0, 0, 0}, 10);
  weak->Hit(ColliderOf(*laser), *laser);
  EXPECT_TRUE(Same(enemy->Hp(), 960));
  EXPECT_FLOAT_EQ(PlayerDamage(), 40);
}

TEST_F(DamageTriggerTest, TheHitFromAboveBelowOrCriticalPicksTheReaction) {
  struct Case {
    float bulletY;
    bool critical;
    const char* reaction;
  } cases[] = {{0.3f, false, "Hit"},
               {0, false, "Hit"},
               {-0.3f, false, "HitBottom"},
               {-0.3f, true, "HitCritical"},
               {0.3f, true, "HitCritical"}};
  for (const Case& c : cases) {
    testing::TargetEnemy* enemy = Target({0, 0, 0});
    DamageTrigger* zone = Zone(*enemy, {0, 0, 0}, {1, 1});
    Bullet* bullet = Launch(templates.miboBullet, {0, c.bulletY, 0}, 10, c.critical);
    zone->Hit(ColliderOf(*bullet), *bullet);
    EXPECT_EQ(testing::Reacted(*reaction), c.reaction) << "bullet at " << c.bulletY << " critical " << c.critical;
  }
}

TEST_F(DamageTriggerTest, TheKillingHitPlaysNoReactionExceptOnACompanionEnemy) {
  for (EnemyType type : {EnemyType::Normal, EnemyType::Companion}) {
    testing::TargetEnemy* enemy = Target({0, 0, 0}, 5, type);
    DamageTrigger* zone = Zone(*enemy, {0, 0, 0}, {1, 1});
    Bullet* bullet = Launch(templates.miboBullet, {0, 0.2f, 0}, 10);
    zone->Hit(ColliderOf(*bullet), *bullet);
    EXPECT_TRUE(enemy->IsDead());
    EXPECT_EQ(testing::Reacted(*reaction), type == EnemyType::Companion ? "Hit" : "Idle");
  }
}

TEST_F(DamageTriggerTest, ABulletThatDoesNotPassThroughHitsOnceOverTwoZonesInOneStep) {
  testing::TargetEnemy* enemy = Target({0, 0, 0});
  DamageTrigger* head = Zone(*enemy, {0, 0.3f, 0}, {1, 0.6f}, 2);
  DamageTrigger* body = Zone(*enemy, {0, -0.3f, 0}, {1, 0.6f});
  Bullet* bullet = Launch(templates.machineGunBullet, {0, 0, 0}, 10);
  head->Hit(ColliderOf(*bullet), *bullet);
  body->Hit(ColliderOf(*bullet), *bullet);
  EXPECT_TRUE(Same(enemy->Hp(), 980));
  EXPECT_FLOAT_EQ(PlayerDamage(), 20);
}

TEST_F(DamageTriggerTest, ADeadEnemyAndABulletThatMayNotHitItAreIgnoredInContact) {
  testing::TargetEnemy* enemy = Target({0, 0, 0}, 5);
  DamageTrigger* zone = Zone(*enemy, {0, 0, 0}, {1, 1});
  Launch(templates.laserBullet, {0, 0, 0}, 10, false, 100);
  Frames(3);
  EXPECT_TRUE(enemy->IsDead());
  const float recorded = PlayerDamage();
  const std::size_t shown = numbers->EffectList().size();
  Frames(30);  // the laser stays in the zone of the dead enemy
  EXPECT_FLOAT_EQ(PlayerDamage(), recorded);
  EXPECT_LE(numbers->EffectList().size(), shown);
  EXPECT_EQ(zone->Enemy(), enemy);
}

TEST_F(DamageTriggerTest, FindPositionOnABLineProjectsOnlyOntoTheSegment) {
  struct Case {
    Vector3 p;
    bool on;
    Vector3 at;
  } cases[] = {{{1, 1, 0}, true, {1, 0, 0}},
               {{0, -2, 0}, true, {0, 0, 0}},
               {{2, 5, 0}, true, {2, 0, 0}},
               {{-0.1f, 1, 0}, false, {}},
               {{2.1f, 0, 0}, false, {}}};
  for (const Case& c : cases) {
    bool called = false;
    Vector3 found;
    DamageTrigger::FindPositionOnABLine(c.p, {0, 0, 0}, {2, 0, 0}, [&](Vector3 v) {
      called = true;
      found = v;
    });
    EXPECT_EQ(called, c.on) << c.p.x << "," << c.p.y;
    if (c.on) {
      EXPECT_NEAR(found.x, c.at.x, 1e-5f);
      EXPECT_NEAR(found.y, c.at.y, 1e-5f);
    }
  }
}

TEST_F(DamageTriggerTest, ThePenetratingHitPointIsTheNearestProjectionOnTheBulletsBox) {
  const Vector2 min{-1, -0.5f}, max{1, 0.5f};
  struct Case {
    Vector3 zone;
    Vector3 hit;
  } cases[] = {
      {{0.3f, -2, 0}, {0.3f, -0.5f, 0}},   // below: the bottom edge
      {{-3, 0.2f, 0}, {-1, 0.2f, 0}},      // left: the left edge
      {{0.4f, 3, 0}, {0.4f, 0.5f, 0}},     // above: the top edge
      {{4, -0.1f, 0}, {1, -0.1f, 0}},      // right: the right edge
      {{0.2f, 0.1f, 0}, {0.2f, 0.5f, 0}},  // inside: the nearest edge
      {{0, 0, 0}, {0, -0.5f, 0}},          // the centre: bottom and top tie, the first wins
      {{3, 3, 0}, {3, 3, 0}},              // beyond a corner: no edge, the zone's own position
  };
  for (const Case& c : cases) {
    const Vector3 hit = DamageTrigger::PenetrateHitPosition(min, max, 0, c.zone);
    EXPECT_NEAR(hit.x, c.hit.x, 1e-5f) << c.zone.x << "," << c.zone.y;
    EXPECT_NEAR(hit.y, c.hit.y, 1e-5f) << c.zone.x << "," << c.zone.y;
  }
}

TEST_F(DamageTriggerTest, TheDamageShowsAndCountsByOwner) {
  struct Case {
    BulletOwner owner;
    int numbers;
    float player, companion;
  } cases[] = {{BulletOwner::Player, 1, 10, 0}, {BulletOwner::Skill, 1, 10, 0}, {BulletOwner::Companion, 0, 0, 10},
               {BulletOwner::Enemy, 0, 0, 0},   {BulletOwner::Bomb, 0, 0, 0},   {BulletOwner::AllDamage, 0, 0, 0}};
  DamageTrigger* zone = Zone(*Target({0, 0, 0}), {0, 0, 0}, {1, 1});
  for (const Case& c : cases) {
    const float player = PlayerDamage(), companion = CompanionDamage();
    const std::size_t before = numbers->EffectList().size();
    Bullet* bullet = Launch(templates.miboBullet, {0, 0, 0}, 10);
    bullet->bulletOwner = c.owner;
    zone->Damage(*bullet, InfiniteFloat(10, 0), {0.5f, 0.5f, 0});
    EXPECT_EQ(numbers->EffectList().size() - before, static_cast<std::size_t>(c.numbers));
    EXPECT_FLOAT_EQ(PlayerDamage() - player, c.player);
    EXPECT_FLOAT_EQ(CompanionDamage() - companion, c.companion);
    bullet->bulletOwner = BulletOwner::Player;
    bullet->OnReturn();
  }
}

// The whole road on a stage enemy of the game's own templates: thrown under gravity, it falls into a zone, hits,
// shows its number and comes back to its pool when the hit clip ends.
TEST_F(DamageTriggerTest, AThrownBulletHitsAStageEnemyAndComesBack) {
  auto* enemy = EnemyTemplates::Instantiate(EnemyTemplates::Kind::Enemy, "Puffball")->GetComponent<Enemy>();
  ASSERT_NE(enemy, nullptr);
  enemy->battle = battle;
  enemy->Initialize(EnemyType::Normal, InfiniteFloat(1000, 0), {}, {}, {});
  enemy->standPosition = {0, 0, 0};
  Frames(60);  // the appearance brings it to its place
  Bullet* bullet = bullets->CreateBullet(templates.miboBullet, {0, 1.5f, 0});
  BulletInitializeInfo info;
  bullet->Initialize(InfiniteFloat(25, 0), info, Vector3(0, 0, 0), false);
  for (int i = 0; i < 120 && bullet->gameObject().activeSelf(); ++i) Frames(1);
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_TRUE(bullet->IsHaveHit());
  EXPECT_LT(enemy->Hp().ToFloat(), 1000);
  EXPECT_TRUE(PlayerDamage() == 25 || PlayerDamage() == 25 * EnemyTemplates::WeakSpotMagnification);
  EXPECT_EQ(bullets->CreateBullet(templates.miboBullet, {0, 0, 0}), bullet);
}

}  // namespace
}  // namespace qv
