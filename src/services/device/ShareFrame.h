#pragma once
// How the share dialog fits its picture frame to the screen's aspect: on screens wider than 1.775 the frame keeps
// its width and takes its height from the aspect, on narrower ones it keeps its height.

#include "platform/math/Math.h"

namespace qv {

inline constexpr float kShareFrameWideAspect = 1.775f;

inline platform::Vector2 FitShareFrame(platform::Vector2 frame, float screenWidth, float screenHeight) {
  if (screenWidth <= 0 || screenHeight <= 0) return frame;
  if (screenWidth / screenHeight > kShareFrameWideAspect) return {frame.x, frame.x * screenHeight / screenWidth};
  return {frame.y * screenWidth / screenHeight, frame.y};
}

}  // namespace qv
