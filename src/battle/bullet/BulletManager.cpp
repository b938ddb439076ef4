#include "battle/bullet/BulletManager.h"

#include "battle/companion/CompanionBullet.h"
#include "platform/scene/Transform.h"

namespace qv {

namespace {

// The pool of the template's name (made on first use), a bullet rented from it, placed and bound to the context,
// and the way back.
template <class T>
T* RentFrom(std::map<std::string, std::unique_ptr<SimpleObjectPool<T>>>& pools, T* bulletTemplate,
            platform::Transform* parent, platform::Vector3 position, const std::shared_ptr<MainBattle>& battle) {
  if (!bulletTemplate) return nullptr;
  auto& pool = pools[bulletTemplate->gameObject().name()];
  if (!pool) pool = std::make_unique<SimpleObjectPool<T>>(bulletTemplate, parent);
  T* bullet = pool->Rent();
  if (!bullet) return nullptr;
  bullet->transform().SetPosition(position);
  bullet->battle = battle;
  // Only the pool and the bullet are held: the action stays small enough not to allocate.
  SimpleObjectPool<T>* owner = pool.get();
  bullet->SetReturnCallback([owner, bullet] { owner->Return(bullet); });
  return bullet;
}

}  // namespace

BulletManager::BulletManager() = default;
BulletManager::~BulletManager() = default;

void BulletManager::Awake() { CheckInstance(); }

Bullet* BulletManager::CreateBullet(Bullet* bulletTemplate, platform::Vector3 position) {
  return RentFrom(bulletPoolDictionary, bulletTemplate, bulletParentTransform.Get(), position, battle);
}

CompanionBullet* BulletManager::CreateCompanionBullet(CompanionBullet* bulletTemplate, platform::Vector3 position) {
  return RentFrom(companionBulletPoolDictionary, bulletTemplate, bulletParentTransform.Get(), position, battle);
}

}  // namespace qv
