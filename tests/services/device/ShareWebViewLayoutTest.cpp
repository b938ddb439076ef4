/*
 * Checks two pure layout calculations by numbers: fitting a share picture to a frame by the
 * screen's aspect ratio, and turning a web view's place on the canvas into margins in screen
 * pixels.
 */
#include <gtest/gtest.h>

#include "services/device/ShareFrame.h"
#include "services/device/WebViewInsets.h"

using namespace qv;
using qv::platform::Vector2;

namespace {

TEST(ShareFrame, WideScreensKeepTheWidthOthersTheHeight) {
  const Vector2 frame{500, 300};
  struct Case {
    float w, h;
    Vector2 expected;
  };
  for (auto [w, h, expected] :
       {Case{2400, 1080, {500, 225}}, Case{1920, 1080, {500, 281.25f}}, Case{1280, 800, {480, 300}},
        /* exactly 1.775: keeps the height */ Case{1136, 640, {532.5f, 300}}}) {
    // 2400 x 1080 is 2.22 wide, so the width stays 500 and the height becomes 500 * 1080 / 2400 =
    // 225. 1280 x 800 is 1.6, so the height stays 300 and the width becomes 480.
    Vector2 fitted = FitShareFrame(frame, w, h);
    EXPECT_NEAR(fitted.x, expected.x, 0.01f) << w << "x" << h;
    EXPECT_NEAR(fitted.y, expected.y, 0.01f) << w << "x" << h;
  }
}

TEST(WebViewInsets, CentreTheViewAndShiftByItsOffset) {
  WebViewLayout portrait{.portrait = true,
                         .screenWidth = 1080,
                         .screenHeight = 1920,
                         .canvasSize = {640, 1136},
                         .viewSize = {560, 900},
                         .viewLocalY = -30};
  auto m = ComputeWebViewMargins(portrait);
  const int v = static_cast<int>(std::floor((1136 - 900) * 0.5f * 1920 / 1136));
  const int h = static_cast<int>(std::floor((640 - 560) * 0.5f * 1080 / 640));
  // The cast drops the fraction towards zero: -50.7 becomes -50. With v = 199 the margins are 249
  // and 149, so a negative local y moves the view down.
  const int offset = static_cast<int>(-30 / 1136.0f * 1920);
  EXPECT_EQ(m, (platform::WebView::Margins{h, v - offset, h, v + offset}));

  portrait.narrowScreen = true;
  EXPECT_EQ(ComputeWebViewMargins(portrait).top,
            static_cast<int>(std::floor(1.106267f * (1136 - 900) * 0.5f * 1920 / 1136)) - offset);

  // A game drawn at half resolution still places the view over device pixels.
  portrait.narrowScreen = false;
  portrait.resolutionRatio = 2;
  // The ratio multiplies the margin after rounding: 67.5 is first cut to 67, giving 134 and not
  // 135.
  EXPECT_EQ(ComputeWebViewMargins(portrait).left, 2 * h);
}

}  // namespace
