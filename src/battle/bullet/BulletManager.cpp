#include "battle/bullet/BulletManager.h"

#include "battle/companion/CompanionBullet.h"

namespace qv {

void BulletManager::Awake() { CheckInstance(); }

Bullet* BulletManager::CreateBullet(Bullet*, platform::Vector3) { return nullptr; }

CompanionBullet* BulletManager::CreateCompanionBullet(CompanionBullet*, platform::Vector3) { return nullptr; }

}  // namespace qv
