/*
 * Checks that the facts Screen reports follow the surface as it is resized or turned, and that
 * listeners hear only real changes of orientation. It starts from the fixture's 640 x 1136
 * surface; the settings are static, so Screen::Reset brings back their defaults.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/render/Screen.h"

namespace qv::platform {
namespace {

class ScreenFacts : public testing::HeadlessScreen {};

TEST_F(ScreenFacts, SizeSafeAreaAndOrientationFollowTheSurface) {
  EXPECT_EQ(Screen::Width(), 640);
  EXPECT_EQ(Screen::Height(), 1136);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 640, 1136}));
  // Leaves 34 px free at one end and 1136 - 34 - 1058 = 44 at the other.
  Screen::SetSafeArea(Rect{0, 34, 640, 1058});
  EXPECT_EQ(Screen::SafeArea().y, 34);
  Screen::ResetSafeArea();

  std::vector<DeviceOrientation> told;
  // The listener writes into a local vector, so it has to be removed before the test ends.
  int id = Screen::AddOrientationListener([&](DeviceOrientation o) { told.push_back(o); });
  Screen::SetResolution(1136, 640, false);
  EXPECT_EQ(display->Width(), 1136);
  EXPECT_EQ(Screen::Width(), 1136);
  EXPECT_EQ(Screen::Orientation(), ScreenOrientation::LandscapeLeft);
  Screen::SetResolution(1200, 700, false);  // still landscape: no notification
  // Turning to portrait swaps the sides of 1200 x 700.
  Screen::SetOrientation(ScreenOrientation::Portrait);
  EXPECT_EQ(Screen::Width(), 700);
  EXPECT_EQ(Screen::Height(), 1200);
  Screen::RemoveOrientationListener(id);
  // Back to landscape, but with the listener gone this turn must not appear in the list.
  Screen::SetResolution(1136, 640, false);
  EXPECT_EQ(told, (std::vector<DeviceOrientation>{DeviceOrientation::LandscapeLeft, DeviceOrientation::Portrait}));
  // A drawn frame takes the new size.
  Redraw();
  EXPECT_EQ(frame ? frame->Width() : display->ReadPixels()->Width(), 1136);
}

TEST_F(ScreenFacts, BadResolutionsAreIgnoredAndFlagsKept) {
  // A zero side rejects the whole call, so the old size stays.
  Screen::SetResolution(0, 500, false);
  EXPECT_EQ(Screen::Width(), 640);
  Screen::SetAutorotateToLandscapeLeft(false);
  EXPECT_FALSE(Screen::AutorotateToLandscapeLeft());
  EXPECT_TRUE(Screen::AutorotateToPortrait());
  Screen::SetTargetFrameRate(30);
  EXPECT_EQ(Screen::TargetFrameRate(), 30);
  Screen::Reset();
  EXPECT_TRUE(Screen::AutorotateToLandscapeLeft());
  // -1 is the value when no rate has been set.
  EXPECT_EQ(Screen::TargetFrameRate(), -1);
}

}  // namespace
}  // namespace qv::platform
