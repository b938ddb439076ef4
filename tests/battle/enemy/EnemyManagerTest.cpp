// The enemy table: the normal enemy, the sub-enemy spawner, aiming, shared damage and the table operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "EnemyFixture.h"
#include "battle/boss/Boss.h"
#include "battle/enemy/EnemyHud.h"
#include "growth/enhancement/EnhancementManager.h"
#include "platform/ui/Ui.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"
#include "rules/GameLogic.h"

namespace qv {
namespace {

using testing::F;

class EnemyManagerTest : public testing::EnemyTest {
 protected:
  static void Force(PowerUpCategory category, float magnification) {
    GameLogic::PowerUp(PowerUpExecutor::Enhancement, 1, PowerUpState::Overwrite, category, magnification);
  }
};

TEST_F(EnemyManagerTest, OneNormalEnemyAtATimeAndTwoIdsAlternate) {
  Enemy* first = SpawnEnemy(1, "1,2");
  ASSERT_NE(first, nullptr);
  SpawnEnemy(1, "1,2");
  EXPECT_EQ(manager->CurrentEnemy(), first);
  EXPECT_EQ(manager->Slots(), std::vector<int>{0});

  std::vector<int> ids{first->Id()};
  for (int i = 0; i < 4; ++i) {
    manager->DestroyEnemy();
    Frames(1);
    ids.push_back(SpawnEnemy(1, "1,2")->Id());
  }
  for (std::size_t i = 1; i < ids.size(); ++i) EXPECT_NE(ids[i], ids[i - 1]);

  manager->DestroyEnemy();
  Frames(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(SpawnEnemy(1, "2")->Id(), 2);
    manager->DestroyEnemy();
    Frames(1);
  }
}

TEST_F(EnemyManagerTest, TheSpawnerStopsAtFourAndADeathRestartsItAfterTheIntervalForThree) {
  int destroyed = 0;
  manager->InstantiateSubEnemy(1, [&](SubEnemy&) { ++destroyed; });
  EXPECT_TRUE(manager->IsSpawnPending());
  platform::PlayerLoop::StepFrames(220, 0.05);  // 0.3, 1.8, 3.3 and 4.8 seconds apart
  EXPECT_EQ(manager->SubEnemyCount(), 4);
  EXPECT_FALSE(manager->IsSpawnPending());
  manager->SpawnSubEnemy(1);
  EXPECT_EQ(manager->SubEnemyCount(), 4);
  for (int slot : manager->Slots()) EXPECT_TRUE(slot >= 1 && slot <= 5) << slot;

  // One of four dies: the spawner starts again; the next comes 1.5 x 3 + 0.3 = 4.8 s later.
  auto* victim = manager->At(manager->Slots().front());
  victim->AddDamage(BulletOwner::Player, victim->MaxHp(), {}, false);
  victim->OnBeginDeadEffect();
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(manager->SubEnemyCount(), 3);
  EXPECT_TRUE(manager->IsSpawnPending());
  platform::PlayerLoop::StepFrames(94, 0.05);  // 4.7 s
  EXPECT_EQ(manager->SubEnemyCount(), 3);
  platform::PlayerLoop::StepFrames(4, 0.05);
  EXPECT_EQ(manager->SubEnemyCount(), 4);
}

TEST_F(EnemyManagerTest, BonusAndSpecialRowsByTheirChancesAndStages) {
  struct Case {
    const char* name;
    float bonus, special;  // magnifications of the two chances (1: the stock chance)
    int stage;
    std::set<int> expected;  // sub-enemy row kinds seen, by template group
  };
  // 100 makes a chance certain; the stock chances are small.
  auto templateOf = [this](int slot) { return manager->At(slot)->gameObject().name(); };
  Force(PowerUpCategory::BonusEnemy, 100);
  // Bonus certain, stage reached: every spawn is the bonus one, of type Bonus.
  for (int i = 0; i < 3; ++i) {
    SubEnemy* sub = SpawnSub(5);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetEnemyType(), EnemyType::Bonus);
    EXPECT_EQ(sub->gameObject().name(), "GoldenBonusBug(Clone)");
  }
  manager->AllDestroy();
  Frames(1);
  // Below the bonus row's stage no bonus comes, and no special row is reached at stage 4: only normal rows.
  for (int i = 0; i < 4; ++i) {
    SubEnemy* sub = SpawnSub(4);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->GetEnemyType(), EnemyType::Sub);
    const std::string name = sub->gameObject().name();
    EXPECT_TRUE(name == "Coinbug(Clone)" || name == "Leafbug(Clone)") << name;
  }
  manager->AllDestroy();
  Frames(1);
  GameLogic::AllReset();
  Force(PowerUpCategory::EnhancementSubEnemy, 20);  // special certain
  // Stage 20: the special row takes its fixed slot 5; with the slot taken the next one is a normal row.
  SubEnemy* special = SpawnSub(20);
  ASSERT_NE(special, nullptr);
  EXPECT_EQ(special->gameObject().name(), "DoubleMiboFairy(Clone)");
  EXPECT_EQ(manager->At(5), special);
  EXPECT_EQ(special->subEnemyType, SubEnemyType::DoubleMibo);
  SubEnemy* next = SpawnSub(20);
  ASSERT_NE(next, nullptr);
  EXPECT_NE(templateOf(5), "");
  EXPECT_TRUE(next->gameObject().name() == "Coinbug(Clone)" || next->gameObject().name() == "Leafbug(Clone)");
  EXPECT_EQ(manager->At(5), special);  // the one there was not replaced
}

TEST_F(EnemyManagerTest, TheSeededGeneratorRepeatsTheSameSpawns) {
  auto run = [this](std::uint64_t seed) {
    manager->AllDestroy();
    Frames(1);
    manager->SetRandom(std::make_unique<platform::Xoshiro256>(seed));
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
      SubEnemy* sub = SpawnSub(200);
      seen.push_back(sub->gameObject().name() + "@" + std::to_string(manager->Slots().back()));
    }
    std::vector<int> slots = manager->Slots();
    for (int slot : slots) seen.push_back(std::to_string(slot));
    return seen;
  };
  EXPECT_EQ(run(42), run(42));
}

TEST_F(EnemyManagerTest, NoCandidateRowMeansNoSpawnThisTime) {
  manager->subEnemyRows = {SubRow(3, "Gembug", 30, -1, true, 15)};
  EXPECT_EQ(SpawnSub(1), nullptr);
  EXPECT_EQ(manager->SubEnemyCount(), 0);
  EXPECT_TRUE(manager->IsSpawnPending());  // it tries again later
  // A fixed-slot row whose slot is taken waits as well.
  manager->subEnemyRows = {SubRow(101, "DoubleMiboFairy", 1, 5, true, 20)};
  ASSERT_NE(SpawnSub(1), nullptr);
  EXPECT_EQ(SpawnSub(1), nullptr);
  EXPECT_EQ(manager->SubEnemyCount(), 1);
}

TEST_F(EnemyManagerTest, TheAimPrefersTheLastAttackedLivingBossElseTheStrictlyNearest) {
  EXPECT_EQ(manager->GetAttackableEnemy({0, 0, 0}), nullptr);
  Enemy* enemy = SpawnEnemy();
  SubEnemy* a = SpawnSub();
  SubEnemy* b = SpawnSub();
  enemy->transform().SetPosition({5, 0, 0});
  a->transform().SetPosition({1, 0, 0});
  b->transform().SetPosition({-1, 0, 0});  // as near as a, but later: a stays
  const int slotA = manager->Slots()[1], slotB = manager->Slots()[2];
  EnemyParent* first = manager->At(std::min(slotA, slotB));
  EXPECT_EQ(manager->GetAttackableEnemy({0, 0, 0}), first);
  b->transform().SetPosition({-0.5f, 0, 0});
  a->transform().SetPosition({0.9f, 0, 0});
  EXPECT_EQ(manager->GetAttackableEnemy({0, 0, 0}), b);
  b->AddDamage(BulletOwner::Player, b->MaxHp(), {}, false);  // dead ones are skipped
  EXPECT_EQ(manager->GetAttackableEnemy({0, 0, 0}), a);

  manager->AllDestroy();
  manager->DestroyEnemy();
  Frames(1);
  auto bossRow = std::make_shared<BossData>();
  bossRow->id = 1001;
  bossRow->templateName = "MeadowGuardian";
  Boss* boss = manager->InstantiateBossObject(bossRow, F(100), 30, false, false, {}, {}, {});
  ASSERT_NE(boss, nullptr);
  boss->transform().SetPosition({9, 0, 0});
  SubEnemy* near = SpawnSub();
  near->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(manager->GetAttackableEnemy({0, 0, 0}), boss);
  boss->Dead();
  EXPECT_EQ(manager->GetAttackableEnemy({0, 0, 0}), near);
}

TEST_F(EnemyManagerTest, TheAllDamageShareReachesEveryOtherLivingEnemyOnce) {
  Force(PowerUpCategory::AllDamage, 0.5f);
  Enemy* enemy = SpawnEnemy(10);
  SubEnemy* hit = SpawnSub(10);
  SubEnemy* other = SpawnSub(10);
  SubEnemy* dead = SpawnSub(10);
  dead->AddDamage(BulletOwner::Companion, dead->MaxHp(), {}, false);
  const InfiniteFloat enemyHp = enemy->Hp(), hitHp = hit->Hp(), otherHp = other->Hp();

  hit->AddDamage(BulletOwner::Player, F(2), {}, false);
  EXPECT_TRUE(testing::Same(hit->Hp(), hitHp - F(2)));  // the hit one only takes its own hit
  EXPECT_TRUE(testing::Same(enemy->Hp(), enemyHp - F(1)));
  EXPECT_TRUE(testing::Same(other->Hp(), otherHp - F(1)));
  EXPECT_EQ(ShownDamage(), 2u);

  // Only the hero's own shots are shared.
  for (BulletOwner owner : {BulletOwner::Companion, BulletOwner::Skill, BulletOwner::AllDamage})
    hit->AddDamage(owner, F(2), {}, false);
  EXPECT_TRUE(testing::Same(enemy->Hp(), enemyHp - F(1)));
  // Without the power-up nothing is shared.
  GameLogic::AllReset();
  hit->AddDamage(BulletOwner::Player, F(1), {}, false);
  EXPECT_TRUE(testing::Same(other->Hp(), otherHp - F(1)));
}

TEST_F(EnemyManagerTest, ADeathDuringTheShareNeitherSkipsNorBreaksTheWalk) {
  Force(PowerUpCategory::AllDamage, 1.0f);
  // Weakening fairies: the first one down weakens the enemies at once, and there it leaves the table at once (its
  // death animation would do it later).
  manager->subEnemyRows = {SubRow(1, "WeakenFairy", 1, -1, true, 1)};
  auto* enhancements = platform::GameObject::Create("EnhancementManager")->AddComponent<EnhancementManager>();
  battle->enhancements = enhancements;
  int removals = 0;
  enhancements->changeEnemiesHP = [this, &removals](float) {
    for (int slot : manager->Slots())
      if (auto* e = manager->At(slot); e && e->IsDead()) {
        e->OnBeginDeadEffect();
        ++removals;
      }
  };
  SubEnemy* hit = SpawnSub();
  std::vector<SubEnemy*> others{SpawnSub(), SpawnSub(), SpawnSub()};
  for (SubEnemy* o : others) ASSERT_NE(o, nullptr);
  Enemy* enemy = SpawnEnemy();
  const InfiniteFloat enemyHp = enemy->Hp();
  const InfiniteFloat damage = hit->MaxHp();
  hit->AddDamage(BulletOwner::Player, damage, {}, false);  // the share kills every other sub-enemy
  for (SubEnemy* o : others) EXPECT_TRUE(o->IsDead());
  EXPECT_TRUE(testing::Same(enemy->Hp(), enemyHp - damage));
  EXPECT_EQ(removals, 1);
  EXPECT_EQ(manager->Slots().size(), 4u);  // one left in the middle of the walk
}

TEST_F(EnemyManagerTest, ABombSubEnemyHitsEveryOtherEnemyOfTheTable) {
  manager->subEnemyRows.push_back(SubRow(110, "BombBug", 1, -1, true, 1000));
  Enemy* enemy = SpawnEnemy();
  std::vector<SubEnemy*> subs;
  SubEnemy* bomb = nullptr;
  for (int i = 0; i < 4 && !bomb; ++i) {
    subs.push_back(SpawnSub());
    if (subs.back()->subEnemyType == SubEnemyType::Bomb) bomb = subs.back();
  }
  ASSERT_NE(bomb, nullptr);
  const InfiniteFloat max = enemy->MaxHp();
  bomb->AddDamage(BulletOwner::Player, bomb->MaxHp(), {}, false);
  bomb->OnBeginDeadEffect();  // its death animation's event: it leaves the table and blasts
  for (SubEnemy* s : subs) EXPECT_TRUE(s->IsDead());
  EXPECT_TRUE(testing::Same(enemy->Hp(), max * 0.5f));
}

TEST_F(EnemyManagerTest, ReincarnationAllDestroyAndChangeHp) {
  Enemy* enemy = SpawnEnemy();
  SubEnemy* sub = SpawnSub();
  ASSERT_TRUE(sub->HpGauges()[0].Get() == nullptr);  // no gauge templates in this scene
  manager->ChangeHP(0.5f);
  EXPECT_TRUE(testing::Same(sub->Hp(), sub->MaxHp() * 0.5f));
  EXPECT_TRUE(testing::Same(enemy->Hp(), enemy->MaxHp() * 0.5f));
  manager->Reincarnation();
  EXPECT_TRUE(enemy->IsInvincible());

  manager->InstantiateSubEnemy(1, {});
  platform::Ref<SubEnemy> ref(sub);
  manager->AllDestroy();
  EXPECT_FALSE(manager->IsSpawnPending());
  EXPECT_TRUE(manager->Slots().empty());
  Frames(1);
  EXPECT_FALSE(ref.IsAlive());
}

// The name on its plate and the HP gauge belong to the main enemy or boss: they go with its object (no empty plate
// stays between two of them) and come with the next.
TEST_F(EnemyManagerTest, TheNamePlateShowsOnlyWhileTheMainEnemyOrBossIsThere) {
  auto* area = platform::GameObject::Create("Canvas")->AddComponent<platform::RectTransform>();
  area->gameObject().AddComponent<platform::Canvas>();
  const EnemyHud hud = EnemyHud::Build(*area, 120, 0);
  hud.AttachTo(*manager, 1);
  const std::array<const platform::GameObject*, 3> parts{&hud.namePlate->gameObject(), &hud.nameText->gameObject(),
                                                         &hud.hpGauge->gameObject()};
  auto visible = [](const platform::GameObject* part) { return part->activeInHierarchy(); };
  auto shown = [&] { return std::all_of(parts.begin(), parts.end(), visible); };
  auto hidden = [&] { return std::none_of(parts.begin(), parts.end(), visible); };
  Frames(1);
  EXPECT_TRUE(hidden());  // nobody on the field yet

  Enemy* enemy = SpawnEnemy();
  Frames(1);
  EXPECT_TRUE(shown());
  enemy->AddDamage(BulletOwner::Companion, enemy->MaxHp(), {}, false);
  Frames(2);
  EXPECT_TRUE(shown());  // while it falls
  Frames(120);
  EXPECT_EQ(manager->CurrentEnemy(), nullptr);
  EXPECT_TRUE(hidden());  // gone with it

  auto row = std::make_shared<BossData>();
  row->id = 1001;
  row->templateName = "MeadowGuardian";
  ASSERT_NE(manager->InstantiateBossObject(row, F(100), 30, false, false, {}, {}, {}), nullptr);
  Frames(1);
  EXPECT_TRUE(shown());
  manager->DestroyEnemy();
  Frames(2);
  EXPECT_TRUE(hidden());
}

// The HP plate agrees with itself in every frame of a fight: the bar is the share of the HP left and the number
// is that HP, however fast the hits come.
TEST_F(EnemyManagerTest, TheHpBarIsTheShareOfTheNumberItShowsInEveryFrame) {
  auto* area = platform::GameObject::Create("Canvas")->AddComponent<platform::RectTransform>();
  area->gameObject().AddComponent<platform::Canvas>();
  const EnemyHud hud = EnemyHud::Build(*area, 120, 0);
  hud.AttachTo(*manager, 1);
  Enemy* enemy = SpawnEnemy(1);
  Frames(60);
  const float hits[] = {0.09f, 0.41f, 0.02f, 0.02f, 0.13f, 0.2f};
  for (float hit : hits) {
    enemy->AddDamage(BulletOwner::Companion, enemy->MaxHp() * hit, {}, false);
    for (int frame = 0; frame < 3; ++frame) {
      Frames(1);
      const float share = (enemy->Hp() / enemy->MaxHp()).ToFloat();
      EXPECT_NEAR(hud.hpGauge->gauge->rect().width / hud.hpGauge->GaugeSize(), share, 1e-4f);
      EXPECT_EQ(hud.hpText->text(), hud.hpText->DisplayText(enemy->Hp()));
    }
  }
}

}  // namespace
}  // namespace qv
