#pragma once
// Keeps one pool of bullets per template name, under one parent, for the scene's life.

#include <map>
#include <memory>
#include <string>

#include "battle/MainBattle.h"
#include "battle/bullet/Bullet.h"
#include "core/extensions/SceneSingleton.h"
#include "core/extensions/SimpleObjectPool.h"

namespace qv {

class CompanionBullet;

class BulletManager : public SceneSingleton<BulletManager> {
 public:
  platform::Ref<platform::Transform> bulletParentTransform;
  // The context of the scene that built the pools (the main scene's or the quest's): every bullet rented takes it.
  std::shared_ptr<MainBattle> battle;

  BulletManager();
  BulletManager(const BulletManager&) = delete;  // a copy of the scene would start with no pools
  ~BulletManager() override;

  void Awake() override;
  // A bullet of the template's pool (made on first use), placed at the position, handed back to that pool on
  // return.
  Bullet* CreateBullet(Bullet* bulletTemplate, platform::Vector3 position);
  CompanionBullet* CreateCompanionBullet(CompanionBullet* bulletTemplate, platform::Vector3 position);

 private:
  std::map<std::string, std::unique_ptr<SimpleObjectPool<Bullet>>> bulletPoolDictionary;
  std::map<std::string, std::unique_ptr<SimpleObjectPool<CompanionBullet>>> companionBulletPoolDictionary;
};

}  // namespace qv
