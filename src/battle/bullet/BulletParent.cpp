#include "battle/bullet/BulletParent.h"

#include <span>

#include "battle/bullet/BulletManager.h"
#include "battle/camera/MainCameraManager.h"
#include "battle/effects/HitEffectManager.h"
#include "core/time/SceneTimerExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/math/Random.h"
#include "platform/physics/Physics2D.h"
#include "presentation/sound/SoundManager.h"
#include "presentation/widgets/AnimationEventReceiver.h"

namespace qv {

namespace {

void ShakeMainCamera() {
  if (!MainCameraManager::ExistsInstance()) return;
  if (platform::Animator* camera = MainCameraManager::Instance()->CameraAnimator()) camera->SetTrigger("Critical");
}

}  // namespace

void BulletParent::Awake() {
  // The hit animation's last event hands the bullet back.
  if (auto* receiver = GetComponent<AnimationEventReceiver>()) receiver->onEvent1.AddListener([this] { OnReturn(); });
}

void BulletParent::OnReturn() {
  auto action = std::exchange(returnCallbackAction, [] {});
  if (action) action();
  // The collider its hit look switched off is on again for the next flight (switched on once the pool has put the
  // bullet away, so its shape is not made only to be taken down again).
  if (!isPenetrate && GetComponent<AnimationEventReceiver>()) SetColliderEnabled(true);
}

bool BulletParent::CheckTarget(EnemyParent*) { return true; }

void BulletParent::SetReturnCallback(std::function<void()> action) { returnCallbackAction = std::move(action); }

void BulletParent::Hit() { Hit(transform().position()); }

void BulletParent::Hit(platform::Vector3 hitPosition) {
  if (!IsHittable()) return;
  if (!hitSEName.empty() && SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(hitSEName, 1);
  if (HitEffectManager* effects = Neighbour(battle, &MainBattle::hitEffects))
    effects->CreateEffect(hitEffectTemplate.Get(), hitPosition);
  if (isPenetrate) {
    PenetrateHit();
  } else {
    // A bullet that does not pass through deals its damage once, even over two zones in the same step.
    isHittable = false;
    if (!PlayHitAnimation()) OnReturn();
  }
  isHaveHit = true;
}

bool BulletParent::PlayHitAnimation() {
  if (!GetComponent<AnimationEventReceiver>()) return false;
  if (auto* animator = GetComponent<platform::Animator>()) {
    if (isCritical) {
      animator->SetTrigger("HitCritical");
      ShakeMainCamera();
    } else {
      if (isThrowedBullet) animator->SetInteger("Random", platform::Random::Range(0, ThrowedHitVariationCount));
      animator->SetTrigger("Hit");
    }
  }
  SetColliderEnabled(false);
  // The hit look plays where the bullet hit.
  if (auto* body = GetComponent<platform::Rigidbody2D>()) body->SetVelocity({0, 0});
  return true;
}

void BulletParent::PenetrateHit() {
  isHittable = false;
  if (frameCounter != frameCount) {
    const bool isCutter = timeGroup == TimeGroup::CutterBullet;
    const std::span<const TimeGroup> groups =
        isCutter ? std::span<const TimeGroup>(CutterHitStopGroups) : std::span<const TimeGroup>(HitStopGroups);
    if (!isCutter && !isHaveHit) ShakeMainCamera();
    if (TimeManager::ExistsInstance()) TimeManager::Instance()->ChangeTimeScale(0, groups);
    // The stop ends on real time. The wait runs on the bullet manager when there is one, so the frozen groups
    // come back even when the bullet is handed back (and deactivated) during its stop.
    BulletManager* pools = Neighbour(battle, &MainBattle::bullets);
    platform::Component* owner =
        pools ? static_cast<platform::Component*>(pools) : static_cast<platform::Component*>(this);
    platform::Ref<BulletParent> self(this);
    SceneTimerExtensions::CallWaitForRealTimeSeconds(owner, hitInterval, [self, groups] {
      if (TimeManager::ExistsInstance()) TimeManager::Instance()->ChangeTimeScale(1, groups);
      if (BulletParent* bullet = self.Get()) bullet->isHittable = true;
    });
  }
  frameCount = frameCounter;
}

void BulletParent::SetColliderEnabled(bool enabled) {
  if (auto* collider = GetComponent<platform::Collider2D>()) collider->SetEnabled(enabled);
}

void BulletParent::OnEnable() {
  // Every rent is a new flight.
  isHittable = true;
  isHaveHit = false;
}

void BulletParent::FixedUpdate() { ++frameCounter; }

}  // namespace qv
