#pragma once
// A headless display and a fresh engine for tests that build a scene and look at its pixels.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/input/Input.h"
#include "platform/render/Display.h"
#include "platform/render/DisplayLoop.h"
#include "platform/render/Render.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/PlayerLoop.h"

namespace qv::platform::testing {

class HeadlessScreen : public ::testing::Test {
 protected:
  void Open(int width, int height) {
    display.reset();  // one display at a time, as in the game
    engine.emplace();
    Display::Config config;
    config.width = width;
    config.height = height;
    config.headless = true;
    display = Display::Open(config);
    DisplayLoop::InstallStages();
    RenderSystem::SetClearColor(Color::Black());
  }
  void SetUp() override { Open(640, 1136); }
  void TearDown() override {
    engine.reset();
    display.reset();
  }

  void Frames(int count) { PlayerLoop::StepFrames(count, 1.0 / 60); }
  // A pixel of the last frame, x from the left and y from the top.
  Color PixelAt(int x, int y) {
    if (!frame) frame = display->ReadPixels();
    return frame->GetPixel(x, y);
  }
  void Redraw() {
    Frames(1);
    frame.reset();
  }

  std::optional<Engine> engine;  // fresh for each screen opened
  std::unique_ptr<Display> display;
  std::shared_ptr<Texture> frame;
};

inline bool Near(Color a, Color b, float tolerance = 0.02f) {
  return std::fabs(a.r - b.r) <= tolerance && std::fabs(a.g - b.g) <= tolerance && std::fabs(a.b - b.b) <= tolerance;
}

inline std::shared_ptr<Texture> SolidTexture(int w, int h, Color c) {
  std::vector<std::uint8_t> rgba;
  for (int i = 0; i < w * h; ++i)
    for (float v : {c.r, c.g, c.b, c.a}) rgba.push_back(Color::ToByte(v));
  return Texture::FromRgba(w, h, rgba, "solid");
}

}  // namespace qv::platform::testing
