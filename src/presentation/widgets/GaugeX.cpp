/*
 * Shows the fraction by the bar's width, leaving its height alone.
 */
#include "presentation/widgets/GaugeX.h"

#include <algorithm>

#include "core/time/SceneTimerExtensions.h"
#include "platform/scene/GameObject.h"

namespace qv {

void GaugeX::Initialize(float p) {
  // Measured only once, since a later call would take the shortened bar for the full length.
  if (gaugeSize < 0 && gauge) {
    gaugeSize = gauge->rect().width;
    localPosition = gauge->transform().localPosition();
  }
  SceneTimerExtensions::SafeStopRoutine(routine);
  UpdateGauge(p);
}

void GaugeX::UpdateGauge(float p) {
  if (gauge && gaugeSize >= 0) {
    // A 200-wide bar at 0.25 becomes 50.
    gauge->SetSizeWithCurrentAnchors(platform::Axis::Horizontal, gaugeSize * std::clamp(p, 0.0f, 1.0f));
    gauge->transform().SetLocalPosition(localPosition);
  }
  percentage = p;
}

}  // namespace qv
