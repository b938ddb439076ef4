// The hero and the companion manager reach their neighbours through the context they were given, not through the
// scene's singletons: a second battle scene builds its own context from the same pieces.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/MainBattle.h"
#include "battle/companion/CompanionFixture.h"
#include "battle/hero/Player.h"

using namespace qv;
using qv::testing::CompanionTest;

namespace {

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

}  // namespace
