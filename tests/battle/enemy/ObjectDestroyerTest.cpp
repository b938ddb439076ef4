// The field border: pooled objects go back to their pool, others are destroyed.
#include <gtest/gtest.h>

#include "battle/enemy/ObjectDestroyer.h"
#include "battle/enemy/PoolMember.h"
#include "core/extensions/SimpleObjectPool.h"
#include "platform/HeadlessScreen.h"
#include "platform/physics/Physics2D.h"

namespace qv {
namespace {

using platform::GameObject;

// Flies a pooled bullet into a trigger border and checks that it returns to its pool once and can
// be rented again, then that an object without a PoolMember is destroyed on the same call.
class Bullet : public platform::Component {};

class ObjectDestroyerTest : public platform::testing::HeadlessScreen {};

TEST_F(ObjectDestroyerTest, APooledBulletGoesBackToItsPoolAndIsRentedAgainAlive) {
  auto* original = GameObject::Create("Bullet")->AddComponent<Bullet>();
  original->gameObject().SetActive(false);
  SimpleObjectPool<Bullet> pool(original, nullptr);

  auto* border = GameObject::Create("Border");
  border->AddComponent<platform::BoxCollider2D>()->SetSize({1, 20});
  border->GetComponent<platform::BoxCollider2D>()->SetTrigger(true);
  auto* destroyer = border->AddComponent<ObjectDestroyer>();

  Bullet* bullet = pool.Rent();
  bullet->gameObject().AddComponent<PoolMember>()->returnToPool = [&pool, bullet] { pool.Return(bullet); };
  auto* body = bullet->gameObject().AddComponent<platform::Rigidbody2D>();
  // Kinematic, so gravity doesn't bend the flight and the velocity set below carries it straight
  // along x.
  body->SetBodyType(platform::RigidbodyType2D::Kinematic);
  auto* collider = bullet->gameObject().AddComponent<platform::CircleCollider2D>();
  collider->SetRadius(0.2f);
  bullet->transform().SetPosition({-3, 0, 0});
  body->SetVelocity({20, 0});
  // The border reaches to x = -0.5 and the bullet's radius is 0.2, so they meet after 2.3 units,
  // about 0.12 s at speed 20.
  Frames(30);  // it flies into the border

  platform::Ref<Bullet> ref(bullet);
  EXPECT_TRUE(ref.IsAlive());
  EXPECT_FALSE(bullet->gameObject().activeSelf());
  EXPECT_EQ(pool.Count(), 1);
  // A second touch of a kept bullet changes nothing.
  destroyer->OnTriggerEnter2D(*collider);
  // A second return would make this 2, and two later rents could hand out the same bullet.
  EXPECT_EQ(pool.Count(), 1);
  EXPECT_EQ(pool.Rent(), bullet);
  EXPECT_TRUE(bullet->gameObject().activeSelf());

  // Anything else is destroyed.
  auto* stone = GameObject::Create("Stone");
  auto* stoneCollider = stone->AddComponent<platform::CircleCollider2D>();
  platform::Ref<GameObject> stoneRef(stone);
  destroyer->OnTriggerEnter2D(*stoneCollider);
  // Destruction is seen only after a frame has run.
  Frames(1);
  EXPECT_FALSE(stoneRef.IsAlive());
}

}  // namespace
}  // namespace qv
