#pragma once
// A fresh engine with the time groups, the main camera's shake, the bullet pools and templates in a small context,
// and a target enemy made of hit zones whose reaction animator tells which hit it played.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/bullet/BulletManager.h"
#include "battle/bullet/BulletTemplates.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/effects/DamageEffectManager.h"
#include "battle/enemy/DamageTrigger.h"
#include "battle/enemy/EnemyParent.h"
#include "core/time/TimeManager.h"
#include "platform/HeadlessScreen.h"
#include "platform/animation/Animator.h"
#include "platform/physics/Physics2D.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Ui.h"
#include "presentation/display/CanvasManager.h"
#include "rules/PowerUpRegistry.h"

namespace qv::testing {

// An enemy with nothing of its own beyond the base.
class TargetEnemy final : public EnemyParent {
 public:
  void AddSubEnemyBombDamage() override {}
};

// A reaction animator's controller: one state per hit trigger, so the state after an update names the trigger.
inline std::shared_ptr<platform::AnimatorController> ReactionController() {
  auto controller = std::make_shared<platform::AnimatorController>("Reaction");
  controller->AddTrigger("Hit").AddTrigger("HitBottom").AddTrigger("HitCritical").AddTrigger("Critical");
  auto& layer = controller->AddLayer("Base Layer");
  layer.AddState("Idle", platform::AnimationClip("Idle", 1, true));
  for (const char* state : {"Hit", "HitBottom", "HitCritical", "Critical"}) {
    layer.AddState(state, platform::AnimationClip(state, 10));
    layer.AddAnyStateTransition(state).If(state);
  }
  return controller;
}

// The state an animator took for the triggers set since its last update ("Idle": none).
inline std::string Reacted(platform::Animator& animator) {
  animator.Update(0);
  return std::string(animator.GetCurrentAnimatorStateInfo(0).name);
}

class BulletTest : public platform::testing::HeadlessScreen {
 protected:
  void SetUp() override {
    HeadlessScreen::SetUp();
    GameLogic::AllReset();
    platform::Physics2D::SetGravity({0, -9.81f});
    times = platform::GameObject::Create("TimeManager")->AddComponent<TimeManager>();
    auto* cameraObject = platform::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<platform::Camera>()->FitWorldWidth();
    cameraAnimator = cameraObject->AddComponent<platform::Animator>(ReactionController());
    auto* cameraManager = cameraObject->AddComponent<MainCameraManager>();
    cameraManager->mainCamera = cameraObject->GetComponent<platform::Camera>();
    cameraManager->cameraAnimator = cameraAnimator;
    templates = BuildBulletTemplates();
    bullets = platform::GameObject::Create("BulletManager")->AddComponent<BulletManager>();
    bullets->bulletParentTransform = &platform::GameObject::Create("Bullets")->transform();
    // The pools' small context: the bullets rented take it (a test adds the hit effects it needs).
    battle->bullets = bullets;
    bullets->battle = battle;
  }
  void TearDown() override {
    GameLogic::AllReset();
    HeadlessScreen::TearDown();
  }

  // A still target at the position with the HP, and zones added by Zone().
  TargetEnemy* Target(platform::Vector3 position, float hp = 1000, EnemyType type = EnemyType::Normal) {
    auto* root = platform::GameObject::Create("Target");
    root->AddComponent<platform::Rigidbody2D>()->SetBodyType(platform::RigidbodyType2D::Kinematic);
    auto* body = platform::GameObject::Create("Body", &root->transform());
    reaction = body->AddComponent<platform::Animator>(ReactionController());
    auto* enemy = root->AddComponent<TargetEnemy>();
    enemy->Initialize(type, InfiniteFloat(hp, 0), {}, {}, {});
    root->transform().SetPosition(position);
    return enemy;
  }
  DamageTrigger* Zone(TargetEnemy& enemy, platform::Vector3 localPosition, platform::Vector2 size,
                      float magnification = 1) {
    auto* object = platform::GameObject::Create("Zone", &enemy.transform());
    object->transform().SetLocalPosition(localPosition);
    auto* box = object->AddComponent<platform::BoxCollider2D>();
    box->SetSize(size);
    box->SetTrigger(true);
    auto* zone = object->AddComponent<DamageTrigger>();
    zone->magnification = magnification;
    zone->hitAnimator = reaction;
    return zone;
  }

  // A bullet of the template at rest at the position (no gravity), launched with the power.
  Bullet* Launch(Bullet* bulletTemplate, platform::Vector3 position, float power = 10, bool critical = false,
                 float lifeTime = 2) {
    Bullet* bullet = bullets->CreateBullet(bulletTemplate, position);
    if (!bullet) return nullptr;
    bullet->GetComponent<platform::Rigidbody2D>()->SetGravityScale(0);
    BulletInitializeInfo info;
    info.lifeTime = lifeTime;
    bullet->Initialize(InfiniteFloat(power, 0), info, platform::Vector3(), critical);
    return bullet;
  }

  // The canvas in use with its back UI layer, as the main scene has them; returns the layer.
  platform::RectTransform* Canvas() {
    auto* object = platform::GameObject::Create("PortraitCanvas");
    auto* area = object->AddComponent<platform::RectTransform>();
    auto* canvas = object->AddComponent<platform::Canvas>();
    canvas->SetRenderMode(platform::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(platform::Camera::main());
    canvas->SetReferenceResolution({640, 1136});
    auto* backUI = platform::GameObject::Create("BackUI", &area->transform())->AddComponent<platform::RectTransform>();
    backUI->Stretch();
    auto* canvases = platform::GameObject::Create("CanvasManager")->AddComponent<CanvasManager>();
    canvases->canvasArray = {canvas};
    canvases->canvasTransformArray = {area};
    canvases->backUITransformArray = {backUI};
    return backUI;
  }
  // The damage numbers with the scene's templates.
  DamageEffectManager* Numbers() {
    auto* object = platform::GameObject::Create("DamageEffectManager");
    object->SetActive(false);
    auto* numbers = object->AddComponent<DamageEffectManager>();
    numbers->damageEffectTemplate = templates.damageEffect;
    numbers->criticalDamageEffectTemplate = templates.criticalDamageEffect;
    object->SetActive(true);
    return numbers;
  }

  static bool Same(const InfiniteFloat& a, float b) { return (a <=> InfiniteFloat(b, 0)) == 0; }

  TimeManager* times = nullptr;
  platform::Animator* cameraAnimator = nullptr;
  platform::Animator* reaction = nullptr;
  BulletTemplates templates;
  BulletManager* bullets = nullptr;
  std::shared_ptr<MainBattle> battle = std::make_shared<MainBattle>();
};

}  // namespace qv::testing
