/*
 * Animates the fill by calling the derived gauge's UpdateGauge at each step. That call also stores
 * the fraction, so a new animation without a start value continues from the one last shown.
 */
#include "presentation/widgets/GaugeParent.h"

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

void GaugeParent::GaugeAnimation(float toParcentage, float duration) {
  GaugeAnimation(percentage, toParcentage, duration);
}

void GaugeParent::GaugeAnimation(float fromPercentage, float toParcentage, float duration) {
  if (!gameObject().activeInHierarchy()) {
    UpdateGauge(toParcentage);
    return;
  }
  SceneTimerExtensions::SafeStopRoutine(routine);
  routine = SceneTimerExtensions::CallLerpSmooth(
      this, duration,
      [this, fromPercentage, toParcentage](float t) {
        // From 0.2 to 0.8, t = 0.5 shows 0.5.
        UpdateGauge(platform::Mathf::Lerp(fromPercentage, toParcentage, t));
      },
      [this, toParcentage] { UpdateGauge(toParcentage); });
}

}  // namespace qv
