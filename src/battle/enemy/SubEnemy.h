#pragma once
// A small side enemy. Its own HP gauges (one per layout) float above it on the screen: every frame after all
// updates its position plus gaugePivot is turned into a screen point by the main camera and back into a
// world point of the interface by the UI camera.

#include <array>

#include "battle/enemy/EnemyParent.h"
#include "platform/math/Math.h"
#include "platform/render/Camera.h"
#include "rules/SubEnemyType.h"

namespace qv {

class GaugeX;

class SubEnemy : public EnemyParent {
 public:
  using GaugeArray = std::array<platform::Ref<GaugeX>, 2>;

  platform::Vector3 gaugePivot{0, 0.9f, 0};
  SubEnemyType subEnemyType = SubEnemyType::Normal;  // set on the template

  void SetHPGauge(platform::Camera* mainCamera, platform::Camera* uiCamera, GaugeArray hpGaugeArray);
  void HideHP();

  void ChangeHP(float magnification) override;
  bool AddDamage(BulletOwner bulletOwner, InfiniteFloat damage, HitCallback hitCallback, bool isBomb) override;
  void Dead() override;
  void OnDestroy() override;
  void AddSubEnemyBombDamage() override;
  void LateUpdate() override;

  const GaugeArray& HpGauges() const { return hpGaugeArray; }

 private:
  void ShowHP();

  platform::Ref<platform::Camera> mainCamera;
  platform::Ref<platform::Camera> uiCamera;
  GaugeArray hpGaugeArray;
};

}  // namespace qv
