/*
 * Credits points at once and then plays their arrival at the counter. AddPoint starts a ring of
 * pooled sprites and, after totalDuration, ShowGetPoint plays the sound, the label and the counter
 * effect. Each sprite is moved by two timed callbacks that overlap, one throwing it outwards and
 * one pulling it to the counter. UpdatePosition has to have run for the current orientation, since
 * it sets the two counter positions that the sprites and the counter effect read. Pieces go back
 * to their pools through tickets.
 */
#include "battle/points/PointEffectManager.h"

#include <cmath>
#include <utility>

#include "core/time/SceneTimerExtensions.h"
#include "platform/io/Format.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "presentation/display/CanvasManager.h"
#include "presentation/localization/LanguageManager.h"
#include "presentation/sound/SoundManager.h"
#include "services/device/InitializeAppSettings.h"

namespace qv {

using platform::Vector3;

namespace {

constexpr float kCountStep = 2.8f;
constexpr float kReturnDelay = 0.5f;
constexpr float kHomingStart = 0.2f;
constexpr float kHomingRate = 1.25f;
constexpr float kTwoPi = 2 * platform::Mathf::PI;

}  // namespace

void PointEffectManager::Awake() {
  if (CheckInstance()) return;
  platform::Transform* parent = effectParentTransform.Get();
  effectPool = MakePool(pointEffectTemplate.Get(), parent);
  effectSmallPool = MakePool(pointEffectSmallTemplate.Get(), parent);
  addEffectPool = MakePool(addPointEffectTemplate.Get(), parent);
  addEffectSmallPool = MakePool(addPointEffectSmallTemplate.Get(), parent);
  addEffectPortraitPool = MakePool(addPointEffectPortraitTemplate.Get(), parent);
  addEffectSmallPortraitPool = MakePool(addPointEffectSmallPortraitTemplate.Get(), parent);
  isLowPower = InitializeAppSettings::ReadLowPower();
}

std::unique_ptr<PointEffectManager::EffectPool> PointEffectManager::MakePool(platform::Transform* original,
                                                                             platform::Transform* parent) {
  // A template that is not set gives a null pool; AddPoint and ShowGetPoint then leave out that
  // effect but still credit the points and show the label.
  return original ? std::make_unique<EffectPool>(original, parent) : nullptr;
}

std::unique_ptr<PointEffectManager::AddEffectPool> PointEffectManager::MakePool(ParticleEventReceiver* original,
                                                                                platform::Transform* parent) {
  return original ? std::make_unique<AddEffectPool>(original, parent) : nullptr;
}

int PointEffectManager::PointToCount(const InfiniteFloat& point, int maxCount) {
  // Counted up to the limit only: the step is a huge number too, so a point beyond any float still ends.
  InfiniteFloat x(kCountStep, 0);
  int n = 1;
  // For 10 points the limits passed are 2.8 and 7.84, while 21.952 is not below 10, so n ends at
  // 3. Exactly 2.8 points stay at 1, as the comparison is strict.
  while (n < maxCount && x < point) {
    x = x * kCountStep;
    ++n;
  }
  return std::min(n, maxCount);
}

void PointEffectManager::AddPoint(Vector3 position, const InfiniteFloat& point, int maxEffectCount,
                                  bool isSmallEffect) {
  // A count of zero or less has to leave here: PointToCount would hand it back as n, and the
  // sector below divides by n.
  if (isLowPower || maxEffectCount <= 0) {
    AddPoint(point, isSmallEffect);
    return;
  }
  // Credited now; the sprites and the counter only show it.
  Credit(point);
  EffectPool* pool = isSmallEffect ? effectSmallPool.get() : effectPool.get();
  const int n = PointToCount(point, maxEffectCount);
  const float sector = kTwoPi / static_cast<float>(n);
  // One random offset turns the whole ring, and each sprite then strays by up to 0.6 of its own
  // sector. With 4 sprites the sectors are 90 degrees, so neighbours stay at least about 36
  // degrees apart.
  const float start = Uniform(sector);
  if (pool)
    for (int k = 0; k < n; ++k)
      InstantiateEffect(position, start + sector * static_cast<float>(k) + Uniform(0.6f * sector), *pool);
  // The point is copied into the callback, because the caller's reference may be gone when it
  // runs. The delay equals the length of the homing flight, so the label changes as the sprites
  // arrive.
  SceneTimerExtensions::CallWaitForSeconds(this, totalDuration,
                                           [this, point, isSmallEffect] { ShowGetPoint(point, isSmallEffect); });
}

void PointEffectManager::AddPoint(const InfiniteFloat& point, bool isSmallEffect) {
  Credit(point);
  ShowGetPoint(point, isSmallEffect);
}

void PointEffectManager::Credit(const InfiniteFloat& point) {
  if (PointManager* points = Neighbour(battle, &MainBattle::points))
    points->AddPoint(point);
  else
    platform::Log::Warning("No point counter to credit {} points to", point.ToString());
}

void PointEffectManager::ShowGetPoint(const InfiniteFloat& point, bool isSmallEffect) {
  if (SoundManager::ExistsInstance()) SoundManager::Instance()->PlaySE(getPointSEPath, 1, 1, 1);
  // Index 0 is landscape and 1 is portrait, the same order as getPointAnimatorArray and
  // getPointTextArray.
  const std::array<AddEffectPool*, 2> pools{
      isSmallEffect ? addEffectSmallPool.get() : addEffectPool.get(),
      isSmallEffect ? addEffectSmallPortraitPool.get() : addEffectPortraitPool.get()};
  const std::string text = platform::Format(
      "+{0}", LanguageManager::ExistsInstance() ? LanguageManager::Instance()->ToLocalizeInt(point) : point.ToString());
  for (std::size_t i = 0; i < 2; ++i) {
    platform::Animator* animator = getPointAnimatorArray[i].Get();
    if (!animator) continue;
    platform::Transform* parent = animator->transform().parent();
    // The label of the layout that is hidden is left alone, so only a visible counter shows the
    // gain and bursts.
    if (parent && !parent->gameObject().activeInHierarchy()) continue;
    if (animator->gameObject().activeSelf())
      animator->SetTrigger(GetPointTrigger);
    else
      animator->gameObject().SetActive(true);
    if (auto* label = getPointTextArray[i].Get()) label->SetText(text);
    if (!isLowPower && pools[i]) InstantiateAddEffect(*pools[i]);
  }
}

platform::Transform* PointEffectManager::InstantiateEffect(Vector3 position, float angle, EffectPool& pool) {
  platform::Transform* effect = pool.Rent();
  if (!effect) return nullptr;
  const float z = effectParentTransform ? effectParentTransform->position().z : position.z;
  effect->SetPosition({position.x, position.y, z});
  const float speed = bombPower + Uniform(bombPowerRandom);
  // The up vector turned by the angle.
  const Vector3 velocity(-std::sin(angle) * speed, std::cos(angle) * speed, 0);
  // The flights hold a Ref and test it on each call, since the sprite can be destroyed before they
  // end.
  platform::Ref<platform::Transform> sprite(effect);
  SceneTimerExtensions::CallLerpSmooth(this, bombDuration, [this, sprite, velocity](float t) {
    if (!sprite || t <= 0) return;
    // The factor falls with the cube of t / 4, so at t = 1 it is still 1 - 0.25³, about 0.98. This
    // callback adds a step to the current position, which lets the homing below work on the same
    // sprite.
    const float slow = 1 - std::pow(t / 4, 3.0f);
    sprite->SetPosition(sprite->position() + velocity * (slow * platform::Time::smoothDeltaTime()));
  });
  SceneTimerExtensions::CallLerpSmooth(
      this, totalDuration,
      [this, sprite](float t) {
        if (!sprite) return;
        // The pull is zero up to t = 0.2 and full at t = 1; at t = 0.6, m is 0.5 and its fourth
        // power 0.0625. Without the clamp a negative m would turn positive in the even power and
        // pull the sprite too early.
        const float m = std::max((t - kHomingStart) * kHomingRate, 0.0f);
        // Read again on each call, so sprites in the air turn to the new place when UpdatePosition
        // moves the counter. The sprite keeps its own depth.
        Vector3 target = pointManagerPositionWorld;
        target.z = sprite->position().z;
        sprite->SetPosition(Vector3::LerpUnclamped(sprite->position(), target, std::pow(m, 4.0f)));
      },
      [this, ticket = returningSprites.Hold(effect, &pool)] {
        SceneTimerExtensions::CallWaitForSeconds(this, kReturnDelay, [this, ticket] {
          // Take gives null when the sprite was destroyed during the delay, and then nothing goes
          // back to the pool.
          if (auto [sprite, pool] = returningSprites.Take(ticket); sprite) pool->Return(sprite);
        });
      });
  return effect;
}

ParticleEventReceiver* PointEffectManager::InstantiateAddEffect(AddEffectPool& pool) {
  ParticleEventReceiver* effect = pool.Rent();
  if (!effect) return nullptr;
  const float z = effectParentTransform ? effectParentTransform->position().z : pointManagerPositionUI.z;
  effect->transform().SetPosition({pointManagerPositionUI.x, pointManagerPositionUI.y, z});
  // The listener belongs to one rental. Its ticket is used up by the first end event, so a second
  // one returns nothing, and the listeners are removed before the return so that the next rental
  // does not start with old ones.
  effect->OnEnd().AddListener([this, ticket = returningAddEffects.Hold(effect, &pool)] {
    auto [kept, pool] = returningAddEffects.Take(ticket);
    if (!kept) return;
    kept->OnEnd().RemoveAllListeners();
    pool->Return(kept);
  });
  return effect;
}

void PointEffectManager::OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation) {
  SceneTimerExtensions::CallWaitForFrame(this, 2, [this, deviceOrientation] { UpdatePosition(deviceOrientation); });
}

void PointEffectManager::UpdatePosition(platform::DeviceOrientation deviceOrientation) {
  using platform::DeviceOrientation;
  platform::RectTransform* anchor = nullptr;
  switch (deviceOrientation) {
    case DeviceOrientation::Portrait:
    case DeviceOrientation::PortraitUpsideDown:
      anchor = pointManagerPositionPortrait.Get();
      break;
    case DeviceOrientation::LandscapeLeft:
    case DeviceOrientation::LandscapeRight:
      anchor = pointManagerPositionLandscape.Get();
      break;
    default:
      // Any other orientation keeps the last positions, as does a missing anchor or camera below.
      return;
  }
  if (!anchor) return;
  platform::Canvas* canvas = CanvasManager::ExistsInstance() ? CanvasManager::Instance()->ActiveCanvas() : nullptr;
  platform::Camera* canvasCamera = canvas ? canvas->worldCamera() : nullptr;
  platform::Camera* world = mainCamera ? mainCamera.Get() : platform::Camera::main();
  platform::Camera* ui = uiCamera ? uiCamera.Get() : world;
  if (!canvasCamera || !world || !ui) return;
  // The anchor goes through screen coordinates because the canvas, the field and the effects may
  // each have their own camera. The same screen point gives the sprites' target in the world and
  // the place of the counter effect.
  const Vector3 screen = canvasCamera->WorldToScreenPoint(anchor->transform().position());
  pointManagerPositionWorld = world->ScreenToWorldPoint(screen);
  pointManagerPositionUI = ui->ScreenToWorldPoint(screen);
}

// A burst draws its ring offset first, then an angle and a speed for each sprite, so a source with
// a fixed seed repeats the burst only while this order stays.
float PointEffectManager::Uniform(float maxExclusive) {
  platform::RandomSource& source = random ? *random : platform::Random::Shared();
  return static_cast<float>(source.NextDouble()) * maxExclusive;
}

}  // namespace qv
