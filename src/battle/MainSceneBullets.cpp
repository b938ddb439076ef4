// The main scene's bullets and effects: the time groups, the bullet and effect templates, the bullet pools, the
// hit effects, the damage numbers and the touch ripple, and the enemies' links to the numbers and effects.
#include "battle/MainScene.h"
#include "battle/bullet/BulletManager.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/effects/HitEffectManager.h"
#include "battle/effects/TouchEffectManager.h"
#include "battle/enemy/EnemyManager.h"
#include "core/device/DeviceOrientationChecker.h"
#include "core/time/TimeManager.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

namespace {

// Numbers on screen follow their world points after a rotation (the layout they were on has gone).
class DamageNumbersFollowRotation final : public Component {
 public:
  Ref<DamageEffectManager> numbers;

  void Start() override {
    if (auto* checker = FindObjectOfType<DeviceOrientationChecker>()) {
      checker->OnChangeDeviceOrientation().AddListener([numbers = numbers](DeviceOrientation) {
        if (numbers) numbers->OnUpdateEffectPositions();
      });
    }
  }
};

// A manager's object, inactive until its fields are set (so it wakes with them).
template <class T>
T* Manager(const char* name, GameObject*& object) {
  object = GameObject::Create(name);
  object->SetActive(false);
  return object->AddComponent<T>();
}

}  // namespace

namespace MainSceneBuilder {

void BuildBullets(MainScreen& screen) {
  if (!TimeManager::ExistsInstance()) GameObject::Create("TimeManager")->AddComponent<TimeManager>();
  screen.bulletTemplates = BuildBulletTemplates();

  GameObject* object = nullptr;
  auto* bullets = Manager<BulletManager>("BulletManager", object);
  bullets->bulletParentTransform = &GameObject::Create("Bullets", &object->transform())->transform();
  bullets->battle = screen.battle;
  object->SetActive(true);
  screen.bullets = bullets;
  screen.battle->bullets = bullets;

  auto* hits = Manager<HitEffectManager>("HitEffectManager", object);
  hits->effectParentTransform = &object->transform();
  screen.battle->hitEffects = hits;
  object->SetActive(true);

  auto* numbers = Manager<DamageEffectManager>("DamageEffectManager", object);
  numbers->damageEffectTemplate = screen.bulletTemplates.damageEffect;
  numbers->criticalDamageEffectTemplate = screen.bulletTemplates.criticalDamageEffect;
  screen.damageEffects = numbers;
  screen.battle->damageEffects = numbers;
  object->AddComponent<DamageNumbersFollowRotation>()->numbers = numbers;
  object->SetActive(true);

  auto* touch = Manager<TouchEffectManager>("TouchEffectManager", object);
  touch->effectTemplate = &screen.bulletTemplates.touchEffect->transform();
  object->SetActive(true);

  if (EnemyManager* enemies = screen.enemies) {
    enemies->deadEffectTemplate = screen.bulletTemplates.deadEffect;
    enemies->deadFastEffectTemplate = screen.bulletTemplates.deadFastEffect;
  }
}

}  // namespace MainSceneBuilder

}  // namespace qv
