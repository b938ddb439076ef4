#pragma once
// Where the web view sits inside the web-view dialog's frame, in device pixels: the inset on each side that leaves
// the page exactly over the frame's opening, for the current screen and orientation.

#include "platform/math/Math.h"
#include "platform/services/WebView.h"

namespace qv {

struct WebViewLayout {
  bool portrait = true;
  bool narrowScreen = false;
  float screenWidth = 0, screenHeight = 0;  // pixels
  platform::Vector2 canvasSize;             // the canvas framing the view, in its units
  platform::Vector2 viewSize;               // the view's own rectangle, in canvas units
  float viewLocalY = 0;                     // the view's local y position in its canvas
  // Device pixels per screen pixel: above 1 when the game draws at a reduced resolution (low power on an old
  // device), since the web view always covers device pixels.
  float resolutionRatio = 1;
};

inline constexpr float kWebViewNarrowPortraitMagnification = 1.106267f;
inline constexpr float kWebViewNarrowLandscapeMagnification = 1.2173913f;

platform::WebView::Margins ComputeWebViewMargins(const WebViewLayout& layout);

}  // namespace qv
