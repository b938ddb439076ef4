// Damage on one enemy: what is refused, what a killing hit counts, the points, bombs and HP changes.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "goals/statistics/StatisticsManager.h"
#include "rules/GameLogic.h"

namespace qv {
namespace {

using testing::F;

class EnemyDamageTest : public testing::EnemyTest {
 protected:
  // Every point credit of the damage, with the damage-point power-up on and the stage known.
  void CountPoints() {
    GameLogic::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::EnemyDamagePoint,
                       2.0f);
    manager->links.stageCount = [] { return std::optional<int>(1); };
    manager->links.addPoint = [this](const InfiniteFloat& p, platform::Vector3, int maxEffects) {
      points.push_back(p);
      maxEffectCounts.push_back(maxEffects);
    };
  }
  std::vector<InfiniteFloat> points;
  std::vector<int> maxEffectCounts;
};

TEST_F(EnemyDamageTest, AKillingHitCountsOnlyTheHpLeft) {
  CountPoints();
  Enemy* exact = SpawnEnemy();
  ASSERT_NE(exact, nullptr);
  ASSERT_TRUE(testing::Same(exact->Hp(), GameLogic::EnemyHP(1)));
  const InfiniteFloat hp = exact->Hp();

  // Damage equal to the HP left kills (survival needs strictly more HP).
  bool died = false;
  EXPECT_TRUE(exact->AddDamage(
      BulletOwner::Companion, hp, [&](bool isDead, bool) { died = isDead; }, false));
  EXPECT_TRUE(died);
  EXPECT_TRUE(exact->IsDead());
  EXPECT_TRUE(testing::Same(exact->Hp(), InfiniteFloat::Zero()));

  // A hundredfold overkill on a second enemy earns the same points as the exact kill.
  manager->DestroyEnemy();
  Frames(1);
  Enemy* overkill = SpawnEnemy();
  // (The second enemy may be built where the first one was freed: it is known by being alive, not by address.)
  ASSERT_NE(overkill, nullptr);
  ASSERT_FALSE(overkill->IsDead());
  overkill->AddDamage(BulletOwner::Companion, hp * 100.0f, {}, false);
  ASSERT_EQ(points.size(), 2u);
  EXPECT_TRUE(testing::Same(points[0], points[1]));
  EXPECT_EQ(maxEffectCounts[0], Const::MaxNormalPointEffectCount);  // the shared damage-point bonus is in force
}

TEST_F(EnemyDamageTest, PointsOnlyWhileTheDamagePointFactorExceedsOne) {
  manager->links.stageCount = [] { return std::optional<int>(1); };
  int credits = 0;
  manager->links.addPoint = [&](const InfiniteFloat&, platform::Vector3, int) { ++credits; };
  Enemy* enemy = SpawnEnemy();
  enemy->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_EQ(credits, 0);
  GameLogic::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::EnemyDamagePoint, 1.5f);
  enemy->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_EQ(credits, 1);
  // Without a stage manager nothing is credited.
  manager->links.stageCount = nullptr;
  enemy->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_EQ(credits, 1);
}

TEST_F(EnemyDamageTest, RefusedDamageLeavesHpAndStatisticsAloneButABombIsNeverRefused) {
  auto* statistics = platform::GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
  const float before = statistics->GetStatistics(StatisticsCategory::Damage).ToFloat();
  auto statistic = [&] { return statistics->GetStatistics(StatisticsCategory::Damage).ToFloat() - before; };
  Enemy* enemy = SpawnEnemy();
  const InfiniteFloat hp = enemy->Hp();

  bool heroDead = true;
  manager->links.isHeroDead = [&] { return heroDead; };
  int hits = 0;
  EXPECT_FALSE(enemy->AddDamage(
      BulletOwner::Player, F(1), [&](bool, bool) { ++hits; }, false));
  heroDead = false;
  enemy->SetInvincible(true);
  EXPECT_FALSE(enemy->AddDamage(
      BulletOwner::Skill, F(1), [&](bool, bool) { ++hits; }, false));
  EXPECT_TRUE(testing::Same(enemy->Hp(), hp));
  EXPECT_FLOAT_EQ(statistic(), 0);
  EXPECT_EQ(hits, 0);

  heroDead = true;  // a bomb goes through invincibility and the hero's death
  EXPECT_TRUE(enemy->AddDamage(
      BulletOwner::Bomb, F(2), [&](bool, bool) { ++hits; }, true));
  EXPECT_TRUE(testing::Same(enemy->Hp(), hp - F(2)));
  EXPECT_FLOAT_EQ(statistic(), 2);
  EXPECT_EQ(hits, 1);

  // The bomb of the bomb button: a tenth of the bomb's attack, shown as a number.
  enemy->AddBombDamage();
  EXPECT_TRUE(testing::Same(enemy->Hp(), hp - F(2) - GameLogic::BombAttack(hp) * 0.1f));
  EXPECT_EQ(shownDamage.size(), 1u);
}

TEST_F(EnemyDamageTest, DeathRunsItsCallbacksOnceAndADeadEnemyTakesNoMoreDamage) {
  auto* object = EnemyTemplates::Instantiate(EnemyTemplates::Kind::Enemy, "Puffball");
  auto* enemy = object->GetComponent<Enemy>();
  int dead = 0, destroyed = 0, appeared = 0;
  enemy->Initialize(
      EnemyType::Normal, F(5), [&] { ++appeared; }, [&] { ++dead; }, [&] { ++destroyed; });
  EXPECT_EQ(object->transform().position(), platform::Vector3(0, -10, 0));
  enemy->standPosition = {1, 2, 0};
  Frames(60);  // the appearance places it and ends
  EXPECT_EQ(appeared, 1);
  EXPECT_EQ(object->transform().position(), platform::Vector3(1, 2, 0));

  enemy->AddDamage(BulletOwner::Player, F(9), {}, false);
  EXPECT_FALSE(enemy->AddDamage(BulletOwner::Player, F(9), {}, false));
  EXPECT_EQ(dead, 1);
  platform::Ref<Enemy> ref(enemy);
  Frames(90);  // the body's death animation begins the effect, then removes the enemy
  EXPECT_EQ(destroyed, 1);
  EXPECT_FALSE(ref.IsAlive());
}

TEST_F(EnemyDamageTest, ChangeHpKeepsTheMaximumAndABombSubEnemyBlastHalvesTheStageEnemy) {
  Enemy* enemy = SpawnEnemy();
  const InfiniteFloat max = enemy->MaxHp();
  enemy->ChangeHP(0.5f);
  EXPECT_TRUE(testing::Same(enemy->Hp(), max * 0.5f));
  EXPECT_TRUE(testing::Same(enemy->MaxHp(), max));

  enemy->ChangeHP(2.0f);
  enemy->AddSubEnemyBombDamage();
  EXPECT_TRUE(testing::Same(enemy->Hp(), max * 0.5f));
  enemy->AddSubEnemyBombDamage();
  EXPECT_TRUE(enemy->IsDead());  // less than half was left

  SubEnemy* sub = SpawnSub();
  ASSERT_NE(sub, nullptr);
  sub->SetInvincible(true);
  sub->AddSubEnemyBombDamage();
  EXPECT_TRUE(sub->IsDead());
}

TEST_F(EnemyDamageTest, ADeadEffectThatFailsNamesTheEnemy) {
  Enemy* enemy = SpawnEnemy();
  enemy->deadEffectTemplate = platform::GameObject::Create("Effect");
  manager->links.createEffect = [](const platform::GameObject&, platform::Vector3) {
    throw std::runtime_error("no effect");
  };
  try {
    enemy->InstantiateDeadEffect();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "LOG Puffball(Clone) False False no effect");
  }
}

}  // namespace
}  // namespace qv
