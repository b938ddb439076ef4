/*
 * Vertical counterpart of GaugeX, working on the bar's height.
 */
#include "presentation/widgets/GaugeY.h"

#include <algorithm>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

void GaugeY::Initialize(float p) {
  // The negative start value marks an unmeasured bar; an unset `gauge` leaves it negative.
  if (gaugeSize < 0 && gauge) {
    gaugeSize = gauge->rect().height;
    localPosition = gauge->transform().localPosition();
  }
  SceneTimerExtensions::SafeStopRoutine(routine);
  UpdateGauge(p);
}

void GaugeY::UpdateGauge(float p) {
  if (gauge && gaugeSize >= 0) {
    gauge->SetSizeWithCurrentAnchors(platform::Axis::Vertical, gaugeSize * std::clamp(p, 0.0f, 1.0f));
    // Puts the bar back at its measured position after the resize.
    gauge->transform().SetLocalPosition(localPosition);
  }
  percentage = p;
}

}  // namespace qv
