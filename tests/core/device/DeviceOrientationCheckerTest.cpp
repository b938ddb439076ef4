/*
 * Checks how a sensor reading and the screen's size combine into one orientation, and who is told
 * when it changes. Some tests call GetDeviceOrientation directly with chosen sizes; the others
 * resize the screen and step a frame, since the checker notices changes there. Make attaches
 * listeners that fill seen, portrait and landscape. The native record shows whether the device was
 * asked to turn.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/device/DeviceOrientationChecker.h"
#include "core/device/NativeUtils.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/ui/Ui.h"

using namespace qv;
using namespace qv::platform;
using O = DeviceOrientation;

namespace {

// The engine is optional so that TearDown can end it, and the objects in it, before NativeUtils
// goes back to following the window. That last step undoes the display size one test sets, which
// would otherwise reach the next test.
class Orientation : public ::testing::Test {
 protected:
  std::optional<qv::platform::Engine> engine;
  void SetUp() override {
    engine.emplace();
    NativeUtils::FollowWindow();
    NativeUtils::ClearRecord();
  }
  void TearDown() override {
    engine.reset();
    NativeUtils::FollowWindow();
  }
  // The listeners are added before a frame is stepped, so the first report is caught too. They
  // capture the fixture, which outlives the engine's objects.
  DeviceOrientationChecker& Make() {
    auto* go = GameObject::Create("Checker");
    auto* checker = go->AddComponent<DeviceOrientationChecker>();
    checker->OnChangeDeviceOrientation().AddListener([this](O o) { seen.push_back(o); });
    checker->OnChangeToDeviceOrientationPortrait().AddListener([this](O) { portrait++; });
    checker->OnChangeToDeviceOrientationLandscape().AddListener([this](O) { landscape++; });
    return *checker;
  }
  void Frame() { PlayerLoop::StepFrame(1.0 / 60); }

  std::vector<O> seen;
  int portrait = 0, landscape = 0;
};

}  // namespace

TEST_F(Orientation, TheSensorsReportIsReadAgainstTheScreensShape) {
  DeviceOrientationChecker& checker = Make();
  struct Case {
    O sensor;
    int w, h;
    O expected;
  };
  // A reading that fits the shape is kept: LandscapeRight on 1136x640 stays. One that contradicts
  // it gives way to the shape's default, so LandscapeRight on 640x1136 becomes Portrait. Unknown
  // and the flat readings take the shape's default as well, and a value outside the enum, such as
  // 9, passes through unchanged.
  for (const Case& c :
       {Case{O::Portrait, 640, 1136, O::Portrait}, Case{O::Portrait, 1136, 640, O::LandscapeLeft},
        Case{O::LandscapeLeft, 640, 1136, O::Portrait}, Case{O::LandscapeLeft, 1136, 640, O::LandscapeLeft},
        Case{O::PortraitUpsideDown, 640, 1136, O::PortraitUpsideDown},
        Case{O::PortraitUpsideDown, 1136, 640, O::LandscapeLeft}, Case{O::LandscapeRight, 640, 1136, O::Portrait},
        Case{O::LandscapeRight, 1136, 640, O::LandscapeRight}, Case{O::Unknown, 640, 1136, O::Portrait},
        Case{O::FaceDown, 1136, 640, O::LandscapeLeft},
        Case{O::FaceUp, 800, 800, O::LandscapeLeft},  // a square is not tall
        Case{static_cast<O>(9), 640, 1136, static_cast<O>(9)}})
    EXPECT_EQ(checker.GetDeviceOrientation(c.sensor, c.w, c.h), c.expected)
        << int(c.sensor) << " " << c.w << "x" << c.h;
}

TEST_F(Orientation, LyingFlatKeepsTheLastOrientationWhileTheSizeStays) {
  Screen::SetResolution(1136, 640, false);
  DeviceOrientationChecker& checker = Make();
  // The frame makes the checker store its size and orientation, which the flat readings below are
  // compared with.
  Frame();
  ASSERT_EQ(checker.DeviceOrientation(), O::LandscapeLeft);
  // Same size: the stored orientation holds, even though the shape alone would say the same here.
  EXPECT_EQ(checker.GetDeviceOrientation(O::FaceUp, 1136, 640), O::LandscapeLeft);
  // A changed size follows the screen's shape.
  EXPECT_EQ(checker.GetDeviceOrientation(O::FaceUp, 640, 1136), O::Portrait);
}

TEST_F(Orientation, TheFirstFrameReportsAndAResizeToTheOtherShapeTurnsTheScene) {
  DeviceOrientationChecker& checker = Make();
  Frame();
  EXPECT_EQ(seen, std::vector<O>{O::Portrait});
  EXPECT_EQ(portrait, 1);
  Frame();
  EXPECT_EQ(seen.size(), 1u);  // nothing changed
  Screen::SetResolution(1136, 640, false);
  Frame();
  EXPECT_EQ(seen, (std::vector<O>{O::Portrait, O::LandscapeLeft}));
  EXPECT_EQ(landscape, 1);
  EXPECT_EQ(checker.DeviceOrientation(), O::LandscapeLeft);
  Screen::SetResolution(1000, 640, false);  // same shape, other size: told again
  Frame();
  // The general event fires for a new size even when the orientation stays LandscapeLeft, so a
  // listener must expect the same value twice running.
  EXPECT_EQ(seen.size(), 3u);
  EXPECT_EQ(NativeUtils::Record().forcedPortrait + NativeUtils::Record().forcedLandscape, 0);
}

TEST_F(Orientation, ADeviceWhoseOwnSizeDisagreesIsAskedToTurn) {
  // The display is tall while the window is wide, and this mismatch triggers the request. The
  // first frame turns the window to 640 wide, the second reports Portrait, and the third shows
  // that the request isn't repeated.
  NativeUtils::SetDisplaySize(640, 1136);
  Screen::SetResolution(1136, 640, false);
  Make();
  Frame();
  EXPECT_EQ(NativeUtils::Record().forcedPortrait, 1);
  EXPECT_EQ(Screen::Width(), 640);  // the window turned
  Frame();
  EXPECT_EQ(seen.back(), O::Portrait);
  Frame();
  EXPECT_EQ(NativeUtils::Record().forcedPortrait, 1);  // and agrees from then on
}

TEST_F(Orientation, ANarrowScreenFitsTheCamerasAndCanvasesToTheSafeArea) {
  Screen::SetResolution(1125, 2436, false);
  auto* cameraObject = GameObject::Create("Camera");
  auto* camera = cameraObject->AddComponent<Camera>();
  auto* canvasObject = GameObject::Create("Canvas");
  auto* first = canvasObject->AddComponent<Canvas>();
  auto* second = GameObject::Create("Canvas2")->AddComponent<Canvas>();
  DeviceOrientationChecker& checker = Make();
  checker.cameraArray = {Ref<Camera>(camera)};
  checker.canvasScalerArray = {Ref<Canvas>(first), Ref<Canvas>(second)};
  // Entries pair with canvasScalerArray by index. The negative one stands for no value of its own,
  // so the first canvas gets DefaultMatch and the second gets 0.25.
  checker.autoMatchArray = {-1, 0.25f};
  Frame();
  EXPECT_FLOAT_EQ(first->matchWidthOrHeight(), DeviceOrientationChecker::DefaultMatch);
  EXPECT_FLOAT_EQ(second->matchWidthOrHeight(), 0.25f);
  Rect portraitView = camera->rect();
  EXPECT_FLOAT_EQ(portraitView.x, 0);
  // The fractions count in thirds of a pixel: 2436 / 3 = 812. The view starts at 34 and spans 734,
  // which leaves 812 - 34 - 734 = 44 at the other end.
  EXPECT_FLOAT_EQ(portraitView.y, 34.0f / 812);
  EXPECT_FLOAT_EQ(portraitView.width, 1);
  EXPECT_FLOAT_EQ(portraitView.height, 734.0f / 812);
  Screen::SetResolution(2436, 1125, false);
  Frame();
  Rect landscapeView = camera->rect();
  // Turned wide, the margins move to the x axis and become equal: 64 before the view and 812 - 64
  // - 684 = 64 after it. The full height is used, so the portrait margins must not linger.
  EXPECT_FLOAT_EQ(landscapeView.x, 64.0f / 812);
  EXPECT_FLOAT_EQ(landscapeView.y, 0);
  EXPECT_FLOAT_EQ(landscapeView.width, 684.0f / 812);
  EXPECT_FLOAT_EQ(landscapeView.height, 1);
}
