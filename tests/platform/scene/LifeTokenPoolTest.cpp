// Renewing an object's identity: the handles of its last use test empty for good, and once they are gone their
// tokens serve again instead of new ones.
#include <gtest/gtest.h>

#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/LifeTokenPool.h"
#include "platform/scene/Ref.h"

using namespace qv::platform;

namespace {

class LifeTokenPoolTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* object = GameObject::Create("Kept");
  LifeTokenPool pool;
};

TEST_F(LifeTokenPoolTest, EarlierHandlesStayEmptyWhileTheObjectLivesOnAndNewOnesReachIt) {
  const Ref<GameObject> earlier = object;
  pool.Renew(*object);
  EXPECT_FALSE(earlier);
  EXPECT_TRUE(object->IsAlive());
  const Ref<GameObject> now = object;
  EXPECT_EQ(now.Get(), object);

  // Many uses later, with their handles let go, the held one is still empty: its token is never handed out again.
  for (int use = 0; use < 50; ++use) {
    const Ref<GameObject> during = object;
    pool.Renew(*object);
    EXPECT_FALSE(during);
    EXPECT_FALSE(earlier) << "use " << use;
  }
  EXPECT_LE(pool.Retired(), 3u) << "the tokens whose handles are gone serve again";
}

TEST_F(LifeTokenPoolTest, PastTheLimitTheOldestHeldTokenIsLetGoAndItsHandleStaysEmpty) {
  std::vector<Ref<GameObject>> held;
  for (std::size_t use = 0; use < LifeTokenPool::MaxRetired + 10; ++use) {
    held.emplace_back(object);
    pool.Renew(*object);
  }
  EXPECT_EQ(pool.Retired(), LifeTokenPool::MaxRetired);
  for (const auto& handle : held) EXPECT_FALSE(handle);
  held.clear();
  pool.Renew(*object);
  EXPECT_EQ(pool.Retired(), LifeTokenPool::MaxRetired) << "one freed token served, the renewed one retired";
}

}  // namespace
