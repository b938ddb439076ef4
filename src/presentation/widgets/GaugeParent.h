#pragma once
// A bar that shows a fill fraction (1 is full) by the length of its bar rectangle, set at once or
// animated between two fractions on the smoothed frame time. The bar grows from its pivot side. Callers
// call Initialize once before anything else: it measures the bar's full length, which then holds for
// the gauge's life. Fractions above 1 draw a full bar and fractions below 0 an empty one; `percentage`
// keeps the fraction as given.

#include "platform/math/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Ui.h"

namespace qv {

class GaugeParent : public platform::Component {
 public:
  // The bar (set by the screen).
  platform::Ref<platform::RectTransform> gauge;

  // Measures the bar on the first call, stops a running animation and shows the fraction at once.
  virtual void Initialize(float percentage) = 0;
  // Shows the fraction at once; a running animation goes on.
  virtual void UpdateGauge(float percentage) = 0;

  // Animates from the fraction shown to `toParcentage`; an inactive gauge shows the target at once.
  void GaugeAnimation(float toParcentage, float duration);
  void GaugeAnimation(float fromPercentage, float toParcentage, float duration);

  float Percentage() const { return percentage; }
  float GaugeSize() const { return gaugeSize; }

 protected:
  // The bar's full length; negative until measured.
  float gaugeSize = -1;
  platform::RoutineHandle routine;
  // The fraction last shown (unclamped).
  float percentage = 0;
  // The bar's local position when it was measured.
  platform::Vector3 localPosition;
};

}  // namespace qv
