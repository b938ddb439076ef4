#pragma once
// Opens a list scrolled to a given entry, on its first frame (on the scroll view's object). The
// position is kept within the list's ends; a list of fewer than two active entries stays at its head.

#include "platform/scene/Component.h"

namespace qv {

class ScrollNormalizedPositionInitializer : public platform::Component {
 public:
  bool initializeHorizontal = false;
  bool initializeVertical = false;
  int firstIndex = 1;

  void Start() override;

  // The horizontal position for `firstIndex` in a list of `activeCount` active entries (vertical: 1 − it).
  static float HorizontalPosition(int firstIndex, int activeCount);
};

}  // namespace qv
