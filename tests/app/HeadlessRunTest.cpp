#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "app/App.h"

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

  std::ifstream png(options.screenshot, std::ios::binary);
  char signature[8] = {};
  png.read(signature, 8);
  EXPECT_EQ(std::string(signature + 1, 3), "PNG");
  EXPECT_GT(fs::file_size(options.screenshot), 1000u);
  fs::remove_all(folder);
}
