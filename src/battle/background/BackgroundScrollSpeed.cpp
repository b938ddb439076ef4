/*
 * Turns the number carried by the animator's scroll event into a speed for each strip: its own
 * base speed times that factor.
 */
#include "battle/background/BackgroundScrollSpeed.h"

#include <string>

#include "battle/background/BackgroundClips.h"
#include "battle/background/BackgroundScroller.h"
#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"

namespace qv {

using namespace qv::platform;

void BackgroundScrollSpeed::Start() {
  if (auto* animator = GetComponent<Animator>())
    animator->AddEventHandler(this, std::string(BackgroundClips::ScrollSpeedEvent),
                              [this](const AnimationEvent& e) { SetFactor(e.floatParameter); });
  // Gives the scrollers their base speeds before the first event arrives, and also when there is
  // no animator.
  SetFactor(factor_);
}

void BackgroundScrollSpeed::SetFactor(float factor) {
  factor_ = factor;
  for (auto& strip : strips)
    if (strip.scroller) strip.scroller->speed = strip.baseSpeed * factor;
}

}  // namespace qv
