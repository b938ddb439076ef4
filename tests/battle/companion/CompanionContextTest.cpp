// The hero and the companion manager reach their neighbours through the context they were given, not through the
// scene's singletons: a second battle scene builds its own context from the same pieces.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/bullet/BulletManager.h"
#include "battle/companion/CompanionFixture.h"
#include "battle/hero/Player.h"

using namespace qv;
using qv::testing::CompanionTest;

namespace {

// Bullet pools of their own, their bullets under a parent of their own.
BulletManager* Pools(const char* name) {
  auto* pools = platform::GameObject::Create(name)->AddComponent<BulletManager>();
  pools->bulletParentTransform = &platform::GameObject::Create(std::string(name) + "Bullets")->transform();
  return pools;
}

// A hero on an object that stays asleep: never set up, so he cannot act.
Player* IdleHero() {
  auto* object = platform::GameObject::Create("Hero");
  object->SetActive(false);
  return object->AddComponent<Player>();
}

TEST_F(CompanionTest, TheCompanionsActWhileTheHeroOfTheirOwnContextCan) {
  CompanionManager* manager = MakeManager();
  ASSERT_NE(manager->ReleaseCompanion(1, false), nullptr);
  Companion* companion = manager->CompanionOf(1);
  ASSERT_NE(companion, nullptr);
  ASSERT_TRUE(companion->isActionable);
  EXPECT_TRUE(companion->isActionable());  // the fixture's context has no hero

  // A context with a hero who cannot act holds the companions back, whichever hero is the scene's singleton.
  auto held = std::make_shared<MainBattle>();
  held->hero = IdleHero();
  manager->battle = held;
  EXPECT_FALSE(companion->isActionable());

  manager->battle = std::make_shared<MainBattle>();
  EXPECT_TRUE(companion->isActionable());
}

TEST_F(CompanionTest, AReleasedCompanionShootsIntoTheBulletPoolsOfItsManagersContext) {
  BulletManager* singleton = Pools("SceneBulletManager");  // made first: the scene's singleton
  BulletManager* own = Pools("ContextBulletManager");
  CompanionManager* manager = MakeManager();
  manager->battle->bullets = own;
  own->battle = manager->battle;  // as a scene binds its pools
  ASSERT_NE(manager->ReleaseCompanion(1, false), nullptr);
  Companion* companion = manager->CompanionOf(1);
  ASSERT_NE(companion, nullptr);
  EXPECT_EQ(companion->battle, manager->battle);

  companion->Shot();
  EXPECT_EQ(own->bulletParentTransform->childCount(), 1);
  EXPECT_EQ(singleton->bulletParentTransform->childCount(), 0);
  // The bullet takes the pools' context (it homes on that context's enemies).
  auto* bullet = own->bulletParentTransform->GetChild(0)->GetComponent<BulletParent>();
  ASSERT_NE(bullet, nullptr);
  EXPECT_EQ(bullet->battle, manager->battle);
}

}  // namespace
