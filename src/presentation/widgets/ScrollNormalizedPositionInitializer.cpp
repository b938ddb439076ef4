/*
 * Counts the active entries under the content and turns the wanted index into a normalised
 * position for the chosen axes. Without a scroll view or content it does nothing.
 */
#include "presentation/widgets/ScrollNormalizedPositionInitializer.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/UiScrollRect.h"

namespace qv {

float ScrollNormalizedPositionInitializer::HorizontalPosition(int index, int activeCount) {
  // Also keeps the divisor below from being 0.
  if (activeCount < 2) return 0;
  float p = static_cast<float>(index + 1) / static_cast<float>(activeCount - 1);
  return std::clamp(p, 0.0f, 1.0f);
}

void ScrollNormalizedPositionInitializer::Start() {
  auto* view = GetComponent<platform::ScrollRect>();
  auto* content = view ? view->content() : nullptr;
  if (!content) return;
  int n = 0;
  for (auto* child : content->transform().children())
    if (child->gameObject().activeSelf()) ++n;
  float p = HorizontalPosition(firstIndex, n);
  if (initializeHorizontal) view->SetHorizontalNormalizedPosition(p);
  // Vertical positions count from the bottom, so 0.25 from the head is 0.75 here.
  if (initializeVertical) view->SetVerticalNormalizedPosition(1 - p);
}

}  // namespace qv
