/*
 * Runs the marquee as a small state machine: each call of the routine's function does one step of
 * the current phase and returns how long to wait before the next. The loop does not finish by
 * itself; OnDisable stops it.
 */
#include "presentation/widgets/AutoScrollText.h"

#include <memory>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace qv {

using platform::Yield;

void AutoScrollText::Awake() {
  rectTransform = GetComponent<platform::RectTransform>();
  auto* parent = transform().parent();
  auto* parentRect = parent ? parent->gameObject().GetComponent<platform::RectTransform>() : nullptr;
  // Measured once here; without a parent rectangle the width is 0.
  parentSizeX = parentRect ? parentRect->rect().width : 0;
}

float AutoScrollText::X() const { return rectTransform ? rectTransform->anchoredPosition().x : 0; }

void AutoScrollText::SetX(float x) {
  if (!rectTransform) return;
  auto p = rectTransform->anchoredPosition();
  rectTransform->SetAnchoredPosition({x, p.y});
}

void AutoScrollText::OnDisable() { routine_.Stop(); }

void AutoScrollText::OnEnable() {
  // Stops any earlier routine so that two never move the text together.
  routine_.Stop();
  if (!rectTransform) return;
  enum class Phase { Enter, SlideIn, Rest, ScrollOut, Pause };
  // Shared with the function so the phase survives between calls.
  auto phase = std::make_shared<Phase>(Phase::Enter);
  routine_ = StartRoutine(platform::Routine::FromFunction([this, phase]() -> Yield {
    float dt = platform::Time::deltaTime();
    switch (*phase) {
      case Phase::Pause:
      case Phase::Enter:
        SetX(parentSizeX);
        *phase = Phase::SlideIn;
        // A zero parent width falls through and goes straight to the rest.
        if (X() > 0) return Yield::NextFrame();
        [[fallthrough]];
      case Phase::SlideIn:
        if (X() > 0) {
          // At speed 100 and a 0.02 s frame this moves 6 units; ScrollOut moves 2.
          SetX(X() - 3 * speed * dt);
          if (X() > 0) return Yield::NextFrame();
        }
        // Removes any overshoot past the left edge.
        SetX(0);
        *phase = Phase::Rest;
        return Yield::Seconds(2);
      case Phase::Rest:
        *phase = Phase::ScrollOut;
        if (X() > -rectTransform->rect().width) return Yield::NextFrame();
        *phase = Phase::Pause;
        return Yield::Seconds(0.5f);
      case Phase::ScrollOut:
        SetX(X() - speed * dt);
        if (X() > -rectTransform->rect().width) return Yield::NextFrame();
        *phase = Phase::Pause;
        return Yield::Seconds(0.5f);
    }
    return Yield::Done();
  }));
}

}  // namespace qv
