/*
 * Sets a screen size, safe area or pinned display size and checks what ScreenExtensions derives
 * from it: narrowness, insets, simple orientation and notched sizes. Most tests feed Screen
 * through the fixture's Size(), while the notched-phone test goes through NativeUtils. The
 * rotation test also steps the player loop, because part of a forced turn is finished one frame
 * later.
 */
#include <gtest/gtest.h>

#include "core/device/NativeUtils.h"
#include "core/device/ScreenExtensions.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv;
using namespace qv::platform;

namespace {
struct Owner : Component {};

// GoogleTest builds a new fixture for each test, so each one gets its own Engine. The destructor
// drops any pinned size, which lives in static state and would otherwise carry over.
struct ScreenFixture : ::testing::Test {
  Engine engine;
  ~ScreenFixture() override { NativeUtils::FollowWindow(); }
  static void Size(int w, int h) { Screen::OnSizeChanged(w, h); }
};
}  // namespace

TEST_F(ScreenFixture, NarrowScreenInEitherOrientation) {
  struct Case {
    int w, h;
    bool narrow;
  };
  // Long side over short side decides, whichever way the screen is held: 1920/1080 is about 1.78
  // and not narrow, 2160/1080 is 2.0 and narrow.
  for (Case c : {Case{1080, 1920, false}, Case{1920, 1080, false}, Case{1080, 2160, true}, Case{2160, 1080, true},
                 Case{640, 1136, false}, Case{1125, 2436, true}}) {
    Size(c.w, c.h);
    EXPECT_EQ(ScreenExtensions::IsNarrowScreen(), c.narrow) << c.w << "x" << c.h;
  }
}

TEST_F(ScreenFixture, SafeAreaInsets) {
  Size(1125, 2436);
  EXPECT_FALSE(ScreenExtensions::HasSafeArea()) << "no cut-out: the whole screen";
  EXPECT_EQ(ScreenExtensions::GetSafeAreaTop(), 0);
  EXPECT_EQ(ScreenExtensions::GetSafeAreaBottom(), 0);

  // The rectangle starts 102 above the bottom edge and is 2202 high, which leaves 2436 - 2202 -
  // 102 = 132 at the top. Insets are scaled by 1136 over the safe height, not the full height, and
  // truncated: 132 / 2202 * 1136 = 68.1 gives 68, and 102 / 2202 * 1136 = 52.6 gives 52.
  Screen::SetSafeArea(Rect{0, 102, 1125, 2202});
  EXPECT_TRUE(ScreenExtensions::HasSafeArea());
  EXPECT_EQ(ScreenExtensions::GetSafeAreaTop(), static_cast<int>((2436.0f - 2202 - 102) / 2202 * 1136));
  EXPECT_EQ(ScreenExtensions::GetSafeAreaBottom(), static_cast<int>(102.0f / 2202 * 1136));
  EXPECT_EQ(ScreenExtensions::GetSafeAreaTop(), 68);
  EXPECT_EQ(ScreenExtensions::GetSafeAreaBottom(), 52);

  Size(2436, 1125);
  // In landscape the safe width of 2172 is less than the screen's 2436, so there is a safe area.
  Screen::SetSafeArea(Rect{132, 63, 2172, 1062});
  EXPECT_TRUE(ScreenExtensions::HasSafeArea()) << "landscape compares the widths";

  // The safe height is the divisor of the inset formula, so zero has to be caught before dividing.
  Screen::SetSafeArea(Rect{0, 10, 100, 0});
  EXPECT_EQ(ScreenExtensions::GetSafeAreaTop(), 0) << "a safe area without height gives no inset";
  EXPECT_EQ(ScreenExtensions::GetSafeAreaBottom(), 0);
}

TEST_F(ScreenFixture, PhysicalOrientationMapping) {
  using D = DeviceOrientation;
  Size(1136, 640);
  // FaceUp says nothing about the turn, so the screen's shape decides. PortraitUpsideDown does,
  // and wins over the wide screen.
  EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(D::FaceUp),
            SimpleDeviceOrientation::Landscape);
  EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(D::PortraitUpsideDown),
            SimpleDeviceOrientation::Portrait);
  // A square screen with no usable device orientation counts as landscape.
  Size(800, 800);
  EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(D::Unknown),
            SimpleDeviceOrientation::Landscape);
  Size(640, 1136);
  EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(D::FaceDown),
            SimpleDeviceOrientation::Portrait);
  EXPECT_EQ(ScreenExtensions::DeviceOrientationToSimpleDeviceOrientation(D::LandscapeRight),
            SimpleDeviceOrientation::Landscape);
}

TEST_F(ScreenFixture, ChangeScreenRotateState) {
  auto* owner = GameObject::Create("Settings")->AddComponent<Owner>();
  Size(640, 1136);
  ScreenExtensions::ChangeScreenRotateState(owner, ScreenRotateState::PortraitOnly);
  EXPECT_FALSE(Screen::AutorotateToLandscapeLeft());
  EXPECT_TRUE(Screen::AutorotateToPortraitUpsideDown());
  EXPECT_EQ(Screen::RequestedOrientation(), ScreenOrientation::AutoRotation) << "already portrait: no turn, no wait";

  // The turn happens at once: LandscapeLeft is requested and the width is already 1136 before any
  // frame runs. Auto-rotation returns only in the next frame, so the step below must come before
  // that check.
  ScreenExtensions::ChangeScreenRotateState(owner, ScreenRotateState::LandscapeOnly);
  EXPECT_FALSE(Screen::AutorotateToPortrait());
  EXPECT_EQ(Screen::RequestedOrientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::Width(), 1136);
  PlayerLoop::StepFrame(0.016);
  EXPECT_EQ(Screen::RequestedOrientation(), ScreenOrientation::AutoRotation) << "back to auto-rotation a frame later";

  ScreenExtensions::ChangeScreenRotateState(owner, ScreenRotateState::Free);
  EXPECT_TRUE(Screen::AutorotateToPortrait() && Screen::AutorotateToLandscapeRight());
  EXPECT_EQ(Screen::Width(), 1136) << "Free leaves the orientation alone";
}

TEST(ScreenExtensionsDevice, NotchedPhonesInEitherOrder) {
  struct Case {
    int w, h;
    bool x;
  };
  // Sides are matched as pairs, in either order. 1125 and 2688 each belong to an accepted size,
  // but not to the same one, so together they are refused.
  for (Case c : {Case{1125, 2436, true}, Case{2436, 1125, true}, Case{828, 1792, true}, Case{2688, 1242, true},
                 Case{1080, 1920, false}, Case{1125, 2688, false}}) {
    NativeUtils::SetDisplaySize(c.w, c.h);
    EXPECT_EQ(ScreenExtensions::IsiPhoneX(), c.x) << c.w << "x" << c.h;
  }
  // This test has no fixture to drop the pin, and the last size would stay in force for later
  // tests.
  NativeUtils::FollowWindow();
}
