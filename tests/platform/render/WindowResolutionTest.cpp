// SetResolution in a window: the window keeps its size and the frame is drawn at the lower resolution, stretched
// over the window; a size of the other shape turns the window.
#include <gtest/gtest.h>

#include "platform/render/Display.h"
#include "platform/render/Screen.h"

namespace qv::platform {
namespace {

class WindowResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    Screen::Reset();
    Display::Config config;
    config.width = 400;
    config.height = 600;
    try {
      display = Display::Open(config);  // the tests' video driver is SDL's dummy one
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window on this machine: " << e.what();
    }
  }
  void TearDown() override {
    display.reset();
    Screen::Reset();
  }
  std::unique_ptr<Display> display;
};

TEST_F(WindowResolution, ALowerResolutionDrawsASmallerFrameInTheSameWindow) {
  int fullWidth = display->Width(), fullHeight = display->Height();
  ASSERT_GT(fullWidth, 0);
  Screen::SetResolution(fullWidth * 4 / 5, fullHeight * 4 / 5, false);
  EXPECT_EQ(display->Width(), fullWidth * 4 / 5);
  EXPECT_EQ(Screen::Height(), fullHeight * 4 / 5);
  display->Clear(Color(1, 0, 0));
  display->FillRect(Rect{0, 0, 10, 10}, Color(0, 0, 1));
  auto shot = display->ReadPixels();
  EXPECT_EQ(shot->Width(), fullWidth * 4 / 5);
  EXPECT_EQ(shot->Height(), fullHeight * 4 / 5);
  EXPECT_GT(shot->GetPixel(20, 20).r, 0.9f);
  EXPECT_GT(shot->GetPixel(5, 5).b, 0.9f);
  display->Present();

  // Turned: the window swaps its sides and keeps the rate.
  Screen::SetResolution(fullHeight * 4 / 5, fullWidth * 4 / 5, false);
  EXPECT_EQ(Screen::Width(), fullHeight * 4 / 5);
  EXPECT_EQ(Screen::Height(), fullWidth * 4 / 5);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  display->Present();

  // Asking for more than the window gives the window's full size.
  Screen::SetResolution(fullHeight * 2, fullWidth * 2, false);
  EXPECT_EQ(Screen::Width(), fullHeight);
  EXPECT_EQ(Screen::Height(), fullWidth);
  EXPECT_EQ(display->ReadPixels()->Width(), fullHeight);
}

}  // namespace
}  // namespace qv::platform
