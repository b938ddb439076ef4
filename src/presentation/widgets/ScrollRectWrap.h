#pragma once
// A scroll view that tells whether a drag is under way.

#include "platform/ui/UiScrollRect.h"

namespace qv {

class ScrollRectWrap : public platform::ScrollRect {
 public:
  bool IsScroll() const { return isScroll; }

  void OnBeginDrag(platform::PointerEventData& data) override;
  void OnEndDrag(platform::PointerEventData& data) override;

 private:
  bool isScroll = false;
};

}  // namespace qv
