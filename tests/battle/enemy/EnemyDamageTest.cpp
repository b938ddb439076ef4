// Damage on one enemy: what is refused, what a killing hit counts, the points, bombs and HP changes.
#include <gtest/gtest.h>

#include "EnemyFixture.h"
#include "battle/points/PointEffectManager.h"
#include "battle/stage/StageManager.h"
#include "currency/PointManager.h"
#include "goals/statistics/StatisticsManager.h"
#include "rules/GameLogic.h"

namespace qv {
namespace {

using testing::F;

class EnemyDamageTest : public testing::EnemyTest {
 protected:
  // Every point credit of the damage into the scene's counter, with the damage-point power-up on.
  void CountPoints() {
    GameLogic::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::EnemyDamagePoint,
                       2.0f);
    Stage();
  }
  // The stage is known (a stage manager that is not running: stage 1).
  void Stage() {
    auto* holder = platform::GameObject::Create("StageManager");
    holder->SetActive(false);
    battle->stage = holder->AddComponent<StageManager>();
    if (battle->pointEffects) return;
    auto* counter = platform::GameObject::Create("PointManager")->AddComponent<PointManager>();
    counter->OnUpdatePoint().AddListener([this](InfiniteFloat own) {
      points.push_back(own - owned);
      owned = own;
    });
    auto* effects = platform::GameObject::Create("PointEffectManager");
    effects->SetActive(false);
    auto* pointEffects = effects->AddComponent<PointEffectManager>();
    battle->points = counter;
    pointEffects->battle = battle;
    auto* sprite = platform::GameObject::Create("PointSprite", &effects->transform());
    sprite->SetActive(false);
    pointEffects->pointEffectSmallTemplate = &sprite->transform();
    pointEffects->effectParentTransform = &platform::GameObject::Create("PointSprites")->transform();
    effects->SetActive(true);
    pointEffects->SetLowPower(false);
    battle->pointEffects = pointEffects;
  }
  // The point sprites flying from the enemy.
  int Sprites() const {
    int shown = 0;
    for (platform::Transform* child : battle->pointEffects->effectParentTransform->children())
      shown += child->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }
  std::vector<InfiniteFloat> points;
  InfiniteFloat owned = InfiniteFloat::Zero();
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
  // The shared damage-point bonus is in force: the points fly as sprites.
  EXPECT_EQ(Sprites(), 2 * PointEffectManager::PointToCount(points[0], Const::MaxNormalPointEffectCount));
}

TEST_F(EnemyDamageTest, PointsOnlyWhileTheDamagePointFactorExceedsOne) {
  Stage();
  Enemy* enemy = SpawnEnemy();
  enemy->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_EQ(points.size(), 0u);
  GameLogic::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, PowerUpCategory::EnemyDamagePoint, 1.5f);
  enemy->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_EQ(points.size(), 1u);
  // Without a stage manager nothing is credited.
  battle->stage = {};
  enemy->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_EQ(points.size(), 1u);
}

TEST_F(EnemyDamageTest, RefusedDamageLeavesHpAndStatisticsAloneButABombIsNeverRefused) {
  auto* statistics = platform::GameObject::Create("StatisticsManager")->AddComponent<StatisticsManager>();
  battle->statistics = statistics;
  const float before = statistics->GetStatistics(StatisticsCategory::Damage).ToFloat();
  auto statistic = [&] { return statistics->GetStatistics(StatisticsCategory::Damage).ToFloat() - before; };
  Enemy* enemy = SpawnEnemy();
  const InfiniteFloat hp = enemy->Hp();

  Player* hero = Hero();
  hero->Dead();
  int hits = 0;
  EXPECT_FALSE(enemy->AddDamage(
      BulletOwner::Player, F(1), [&](bool, bool) { ++hits; }, false));
  hero->OnEndRestart();
  ASSERT_FALSE(hero->IsDead());
  enemy->SetInvincible(true);
  EXPECT_FALSE(enemy->AddDamage(
      BulletOwner::Skill, F(1), [&](bool, bool) { ++hits; }, false));
  EXPECT_TRUE(testing::Same(enemy->Hp(), hp));
  EXPECT_FLOAT_EQ(statistic(), 0);
  EXPECT_EQ(hits, 0);

  hero->Dead();  // a bomb goes through invincibility and the hero's death
  EXPECT_TRUE(enemy->AddDamage(
      BulletOwner::Bomb, F(2), [&](bool, bool) { ++hits; }, true));
  EXPECT_TRUE(testing::Same(enemy->Hp(), hp - F(2)));
  EXPECT_FLOAT_EQ(statistic(), 2);
  EXPECT_EQ(hits, 1);

  // The bomb of the bomb button: a tenth of the bomb's attack, shown as a number.
  enemy->AddBombDamage();
  EXPECT_TRUE(testing::Same(enemy->Hp(), hp - F(2) - GameLogic::BombAttack(hp) * 0.1f));
  EXPECT_EQ(ShownDamage(), 1u);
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
  // An effect whose copy fails (without the scene's hit effects the enemy copies the template itself).
  struct UncopiableEffect final : platform::Component {
    UncopiableEffect() = default;
    UncopiableEffect(const UncopiableEffect& other) : Component(other) { throw std::runtime_error("no effect"); }
  };
  enemy->deadEffectTemplate = platform::GameObject::Create("Effect");
  enemy->deadEffectTemplate->AddComponent<UncopiableEffect>();
  try {
    enemy->InstantiateDeadEffect();
    FAIL() << "expected an error";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "LOG Puffball(Clone) False False no effect");
  }
}

}  // namespace
}  // namespace qv
