#pragma once
// Makes the strips follow the background animator: each clip's "OnScrollSpeed" event gives a factor on every
// strip's own speed (the far layers slower than the near ones).

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace qv {

class BackgroundScroller;

class BackgroundScrollSpeed final : public platform::Component {
 public:
  struct Strip {
    platform::Ref<BackgroundScroller> scroller;
    float baseSpeed = 1;
  };
  std::vector<Strip> strips;

  void Start() override;
  void SetFactor(float factor);
  float Factor() const { return factor_; }

 private:
  float factor_ = 1;
};

}  // namespace qv
