/*
 * The base class handles each drag event first; the flag is set at the beginning and cleared at
 * the end.
 */
#include "presentation/widgets/ScrollRectWrap.h"

namespace qv {

void ScrollRectWrap::OnBeginDrag(platform::PointerEventData& data) {
  ScrollRect::OnBeginDrag(data);
  isScroll = true;
}

void ScrollRectWrap::OnEndDrag(platform::PointerEventData& data) {
  ScrollRect::OnEndDrag(data);
  isScroll = false;
}

}  // namespace qv
