// SetResolution in a window: the window keeps its size and the frame is drawn at the lower resolution, stretched
// over the window; a size of the other shape turns the window.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/Screen.h"

namespace qv::platform {
namespace {

class WindowResolution : public ::testing::Test {
 protected:
  void SetUp() override {
    Display::Config config;
    config.width = 400;
    config.height = 600;
    try {
      display = Display::Open(config);  // the tests' video driver is SDL's dummy one
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no window on this machine: " << e.what();
    }
  }
  void TearDown() override { display.reset(); }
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

// The window's mouse wheel: each turn reaches the input in notches (a flipped wheel's turned back), where the
// mouse stands; turns within one frame add up.
TEST_F(WindowResolution, TheMouseWheelTurnsReachTheInputWhereTheMouseIs) {
  struct Turn {
    float y;
    Uint32 direction;
  };
  for (const Turn& turn :
       {Turn{1, SDL_MOUSEWHEEL_NORMAL}, Turn{-2, SDL_MOUSEWHEEL_NORMAL}, Turn{1, SDL_MOUSEWHEEL_FLIPPED}}) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.which = 0;
    e.wheel.y = static_cast<Sint32>(turn.y);
    e.wheel.preciseY = turn.y;
    e.wheel.direction = turn.direction;
    e.wheel.mouseX = 100;
    e.wheel.mouseY = 150;
    ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
  }
  display->Poll();
  Input::Update();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, -2)) << "1 - 2 and a flipped 1";
  // The window has the frame's size here: a window point is a frame pixel, counted from the bottom.
  EXPECT_EQ(Input::MousePosition(), Vector2(100, static_cast<float>(display->Height() - 150)));
  Input::Update();
  EXPECT_EQ(Input::MouseScrollDelta(), Vector2{});
}

}  // namespace
}  // namespace qv::platform
