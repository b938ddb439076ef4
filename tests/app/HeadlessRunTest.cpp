#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "app/App.h"
#include "platform/render/Sprite.h"

namespace fs = std::filesystem;

TEST(HeadlessRun, PrintsItsSummaryAndWritesTheLastFrameAsPng) {
  auto folder = fs::temp_directory_path() / ("qv-headless-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  qv::app::Options options;
  options.headless = true;
  options.seconds = 2;
  options.dataDir = (folder / "data").string();
  options.screenshot = (folder / "shot.png").string();
  std::ostringstream out, err;
  EXPECT_EQ(qv::app::Run(options, out, err), 0) << err.str();

  EXPECT_NE(out.str().find("headless run"), std::string::npos) << out.str();
  for (auto* field : {"stage:", "points:", "kills:", "saves written:"})
    EXPECT_NE(out.str().find(field), std::string::npos) << field;

  // The frame written out is the drawn title: night sky above, ground below, text in the middle.
  auto frame = qv::platform::Texture::Load(options.screenshot);
  ASSERT_TRUE(frame);
  EXPECT_EQ(frame->Width(), 640);
  EXPECT_EQ(frame->Height(), 1136);
  auto sky = frame->GetPixel(10, 10);
  auto ground = frame->GetPixel(10, 1100);
  EXPECT_LT(sky.g, 0.2f);
  EXPECT_GT(ground.g, 0.3f);
  int bright = 0;
  for (int x = 0; x < 640; x += 2)
    if (frame->GetPixel(x, 380).r > 0.8f) ++bright;  // the title's letters
  EXPECT_GT(bright, 10);
  fs::remove_all(folder);
}
