#pragma once
// Points won on the field: a burst of point sprites flies out of the place where they were won and homes into
// the point counter, where a label shows what was gained and a small effect bursts. The points themselves are
// credited to the point store the moment they are won; the flight only shows it, so nothing earned is lost when
// the scene ends or the game stops while sprites are still in the air.

#include <array>
#include <memory>
#include <string>

#include "battle/MainBattle.h"
#include "battle/points/PoolReturnTickets.h"
#include "core/extensions/SceneSingleton.h"
#include "core/extensions/SimpleObjectPool.h"
#include "core/numbers/InfiniteFloat.h"
#include "currency/PointManager.h"
#include "platform/animation/Animator.h"
#include "platform/math/Math.h"
#include "platform/math/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/ParticleEventReceiver.h"

namespace qv {

class PointEffectManager : public SceneSingleton<PointEffectManager> {
 public:
  using EffectPool = SimpleObjectPool<platform::Transform>;
  using AddEffectPool = SimpleObjectPool<ParticleEventReceiver>;
  static constexpr const char* GetPointSEName = "Sounds/SE/se_04_get_soul";
  static constexpr const char* GetPointTrigger = "Get";

  // Set by the scene (templates are inactive objects that the pools copy).
  platform::Ref<platform::Transform> pointEffectTemplate, pointEffectSmallTemplate;
  platform::Ref<ParticleEventReceiver> addPointEffectTemplate, addPointEffectSmallTemplate,
      addPointEffectPortraitTemplate, addPointEffectSmallPortraitTemplate;
  // The label by the counter that shows the points just gained (landscape, portrait).
  std::array<platform::Ref<platform::Animator>, 2> getPointAnimatorArray;
  std::array<platform::Ref<platform::Text>, 2> getPointTextArray;
  float bombPower = 5;
  float bombPowerRandom = 0.25f;
  float bombDuration = 0.8f;
  float totalDuration = 1;
  platform::Ref<platform::Camera> mainCamera, uiCamera;
  platform::Ref<platform::RectTransform> pointManagerPositionLandscape, pointManagerPositionPortrait;
  platform::Ref<platform::Transform> effectParentTransform;
  platform::Vector3 pointManagerPositionWorld;
  platform::Vector3 pointManagerPositionUI;
  // The scene's context (bound when the scene is built): the points won are credited to its point counter.
  std::shared_ptr<MainBattle> battle;

  void Awake() override;

  // Points won at a world position, shown as at most maxEffectCount sprites (0: no sprites).
  void AddPoint(platform::Vector3 position, const InfiniteFloat& point, int maxEffectCount, bool isSmallEffect);
  // Points credited with the label and the counter effect, without sprites.
  void AddPoint(const InfiniteFloat& point, bool isSmallEffect);
  // How many sprites show an award: one for 2.8 points or less, one more for every factor 2.8, at most maxCount.
  static int PointToCount(const InfiniteFloat& point, int maxCount);

  platform::Transform* InstantiateEffect(platform::Vector3 position, float angle, EffectPool& pool);
  ParticleEventReceiver* InstantiateAddEffect(AddEffectPool& pool);

  void OnChangeDeviceOrientation(platform::DeviceOrientation deviceOrientation);
  void UpdatePosition(platform::DeviceOrientation deviceOrientation);

  bool IsLowPower() const { return isLowPower; }
  void SetLowPower(bool lowPower) { isLowPower = lowPower; }
  // The draws of the burst's angles and speeds (tests seed their own).
  void SetRandom(std::unique_ptr<platform::RandomSource> source) { random = std::move(source); }

 private:
  // What the counter shows when points arrive: the sound, the label, the counter effect.
  void ShowGetPoint(const InfiniteFloat& point, bool isSmallEffect);
  void Credit(const InfiniteFloat& point);
  static std::unique_ptr<EffectPool> MakePool(platform::Transform* original, platform::Transform* parent);
  static std::unique_ptr<AddEffectPool> MakePool(ParticleEventReceiver* original, platform::Transform* parent);
  float Uniform(float maxExclusive);

  std::unique_ptr<EffectPool> effectPool, effectSmallPool;
  std::unique_ptr<AddEffectPool> addEffectPool, addEffectSmallPool, addEffectPortraitPool, addEffectSmallPortraitPool;
  // The sprites homing in and the counter effects playing, each until it goes back to its pool.
  PoolReturnTickets<platform::Transform> returningSprites;
  PoolReturnTickets<ParticleEventReceiver> returningAddEffects;
  bool isLowPower = false;
  std::unique_ptr<platform::RandomSource> random;
  // The sound's path as the sound manager takes it, made once instead of on every award shown.
  const std::string getPointSEPath = GetPointSEName;
};

}  // namespace qv
