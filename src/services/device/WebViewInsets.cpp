/*
 * Turns a layout into four margins: half the free space between canvas and view, scaled to screen
 * pixels, shifted by the view's vertical position and then scaled to device pixels.
 */
#include "services/device/WebViewInsets.h"

#include <cmath>

#include "presentation/widgets/UiKit.h"

namespace qv {

platform::WebView::Margins ComputeWebViewMargins(const WebViewLayout& l) {
  float vertical = 1, horizontal = 1;
  int offset = 0;
  if (l.portrait) {
    if (l.narrowScreen) vertical = kWebViewNarrowPortraitMagnification;
    offset = static_cast<int>(l.viewLocalY / UiKit::kPortraitCanvas.y * l.screenHeight);
  } else {
    if (l.narrowScreen) horizontal = kWebViewNarrowLandscapeMagnification;
    offset = static_cast<int>(l.viewLocalY / UiKit::kLandscapeCanvas.y * l.screenHeight);
  }
  int v = 0, h = 0;
  // A canvas 1000 high, a view 700 high and a screen of 2000 pixels give 300 * 0.5 * 2000 / 1000 =
  // 300. A zero canvas size skips the division and leaves the inset at 0.
  if (l.canvasSize.y > 0)
    v = static_cast<int>(
        std::floor(vertical * (l.canvasSize.y - l.viewSize.y) * 0.5f * l.screenHeight / l.canvasSize.y));
  if (l.canvasSize.x > 0)
    h = static_cast<int>(
        std::floor(horizontal * (l.canvasSize.x - l.viewSize.x) * 0.5f * l.screenWidth / l.canvasSize.x));
  // A positive offset takes from the top what it adds to the bottom, so the view moves up and
  // keeps its height.
  platform::WebView::Margins m{h, v - offset, h, v + offset};
  const float ratio = l.resolutionRatio > 0 ? l.resolutionRatio : 1;
  if (ratio != 1) {
    m.left = static_cast<int>(std::lround(m.left * ratio));
    m.top = static_cast<int>(std::lround(m.top * ratio));
    m.right = static_cast<int>(std::lround(m.right * ratio));
    m.bottom = static_cast<int>(std::lround(m.bottom * ratio));
  }
  return m;
}

}  // namespace qv
