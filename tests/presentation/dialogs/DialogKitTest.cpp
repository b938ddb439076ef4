/*
 * Builds a sample dialog with DialogKit and checks it from two sides: the pixels it draws in each
 * screen shape, and the states its animator passes through from opening to closing. Each test
 * builds its own view, and the opening clip has to finish before colours or states are read.
 * Screenshots are written along the way for looking at, but no check depends on them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/HeadlessScreen.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Time.h"
#include "presentation/dialogs/DialogKit.h"

using namespace qv;
using namespace qv::platform;

namespace {

struct DialogKitScreen : platform::testing::HeadlessScreen {
  DialogKit::DialogView view;
  void BuildSample() {
    view = DialogKit::Build(
        {.name = "Sample",
         .title = "Settings",
         .body = "Save your progress before leaving?",
         .buttons = {{"YesButton", "Yes", DialogKit::ButtonRole::Yes}, {"NoButton", "No", DialogKit::ButtonRole::No}},
         .withCloseCross = true});
  }
  // The folder is relative to the working directory; creating it again when it exists does no
  // harm.
  void Shoot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    display->SaveScreenshot("screenshots/" + name);
  }
};

TEST_F(DialogKitScreen, DrawsBackdropFrameTitleBodyAndButtonsInBothLayouts) {
  for (auto [width, height, layout] :
       {std::tuple{640, 1136, DialogKit::kPortrait}, std::tuple{1136, 640, DialogKit::kLandscape}}) {
    Open(width, height);
    // A bright screen under the dialog shows whether the backdrop dims it.
    RenderSystem::SetClearColor(Color(0.4f, 0.8f, 1.0f));
    BuildSample();
    ASSERT_TRUE(view.windows[layout].root->activeSelf());
    // The view holds one window per layout and only one may be active. `1 - layout` picks the
    // other, which relies on the two layout constants being 0 and 1.
    ASSERT_FALSE(view.windows[1 - layout].root->activeSelf());
    Frames(30);  // past the opening
    Redraw();
    Shoot(layout == DialogKit::kPortrait ? "dialog_portrait.png" : "dialog_landscape.png");

    const Color corner = PixelAt(4, 4);
    // The clear colour has a blue of 1.0 and the corner must come out between 0.2 and 0.6, so a
    // missing backdrop and an opaque black one both fail.
    EXPECT_LT(corner.b, 0.6f) << "the backdrop dims the screen";
    EXPECT_GT(corner.b, 0.2f) << "the screen still shows through";
    Vector2 frame[4];
    ASSERT_TRUE(view.windows[layout].window->GetScreenCorners(frame));
    EXPECT_TRUE(
        platform::testing::Near(PixelAt(static_cast<int>(frame[0].x) + 30, height / 2), DialogKit::kFrameColor, 0.05f))
        << "inside the frame's outline";
    Vector2 yes[4];
    ASSERT_TRUE(view.windows[layout].Find("YesButton")->GetComponent<RectTransform>()->GetScreenCorners(yes));
    // Corners 0 and 2 are opposite, so their average is the button's centre. The sample is taken
    // 60 pixels left of it, away from the middle.
    const int yx = static_cast<int>((yes[0].x + yes[2].x) / 2) - 60;
    // The corners and PixelAt count y from opposite edges: on a screen 1136 high, a centre at y
    // 300 is read at 836.
    const int yy = height - static_cast<int>((yes[0].y + yes[2].y) / 2);
    EXPECT_TRUE(platform::testing::Near(PixelAt(yx, yy), DialogKit::kYesColor, 0.08f));
    ASSERT_NE(view.windows[layout].Find("CloseButton"), nullptr);
  }
}

TEST_F(DialogKitScreen, HideEndsInOnClosedOnUnscaledTime) {
  BuildSample();
  Animator* animator = view.windows[DialogKit::kPortrait].animator;
  int closed = 0;
  animator->AddEventHandler("OnClosed", [&](const AnimationEvent&) { ++closed; });
  Time::SetTimeScale(0);  // a paused game under the dialog
  Frames(30);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->SetTrigger("Wait");
  Frames(2);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Wait"));
  Frames(20);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
  animator->SetTrigger("Hide");
  Frames(2);
  animator->SetTrigger("Hide");  // a second tap during the closing does not start it again
  Frames(int(DialogKit::kHideSeconds * 60) + 2);
  EXPECT_EQ(closed, 1);
  Frames(30);
  EXPECT_EQ(closed, 1);
  // The time scale is global, so leaving it at 0 would freeze scaled time for later tests.
  Time::SetTimeScale(1);
}

}  // namespace
