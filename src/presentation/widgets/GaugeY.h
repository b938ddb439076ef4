#pragma once
// A gauge whose bar shows the fraction by its height (its width is left as it is).

#include "presentation/widgets/GaugeParent.h"

namespace qv {

class GaugeY : public GaugeParent {
 public:
  void Initialize(float percentage) override;
  void UpdateGauge(float percentage) override;
};

}  // namespace qv
