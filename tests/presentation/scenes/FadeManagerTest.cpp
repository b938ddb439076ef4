/*
 * Steps a FadeManager through frames of fixed length and checks its level, its colour and the
 * order in which its endings are reported. The Fade fixture starts a new engine for each test, and
 * Make returns a manager whose two end events append "in" or "out" to a shared list, separate from
 * the callback passed to a single fade. With a step of 0.125 seconds a half-second fade moves by
 * exactly 0.25 a frame, so levels can be compared for equality. The last test reads pixels from a
 * headless screen instead, to check what is actually drawn.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/HeadlessScreen.h"
#include "platform/render/Render.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/scene/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/UiImage.h"
#include "presentation/scenes/FadeManager.h"

using namespace qv;
using namespace qv::platform;
using qv::platform::testing::Near;

namespace {

// Frames of 1/8 s: a fade of 0.5 s takes exactly four of them.
constexpr double kStep = 0.125;

class Fade : public ::testing::Test {
 protected:
  std::optional<qv::platform::Engine> engine;
  void SetUp() override {
    engine.emplace();
    RenderSystem::Install();
  }
  void TearDown() override { engine.reset(); }

  FadeManager& Make(bool autoFadeIn) {
    auto* go = GameObject::Create("FadeManager");
    // isAutoFadeIn has to be set before the object becomes active, so the component is added while
    // it is inactive.
    go->SetActive(false);
    auto* fade = go->AddComponent<FadeManager>();
    fade->isAutoFadeIn = autoFadeIn;
    go->SetActive(true);
    // Added after activation, yet an automatic fade-in is still recorded, since it needs several
    // frames to end.
    fade->onFadeInEnd.AddListener([this] { events.push_back("in"); });
    fade->onFadeOutEnd.AddListener([this] { events.push_back("out"); });
    return *fade;
  }
  void Frame() { PlayerLoop::StepFrame(kStep); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }

  std::vector<std::string> events;
};

}  // namespace

TEST_F(Fade, AtCreationTheScreenStaysOpaqueForTwoFramesThenFadesInOverHalfASecond) {
  FadeManager& fade = Make(true);
  EXPECT_TRUE(fade.IsFading());
  EXPECT_EQ(fade.fadeAlpha(), 1);
  std::vector<float> levels;
  for (int i = 0; i < 5; ++i) {
    Frame();
    levels.push_back(fade.fadeAlpha());
    // The fifth frame ends the fade, so only the first four must still report fading.
    if (i < 4) {
      EXPECT_TRUE(fade.IsFading()) << i;
    }
  }
  // The first frame leaves the level at 1; the other four each take off 0.125 / 0.5 = 0.25.
  EXPECT_EQ(levels, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
  EXPECT_FALSE(fade.IsFading());
  EXPECT_EQ(fade.fadeColor.a, 0);
  EXPECT_EQ(events, std::vector<std::string>{"in"});
}

TEST_F(Fade, TheFadeFollowsScaledTime) {
  FadeManager& fade = Make(false);
  fade.FadeOut(0.5f, [] {});
  Frame();
  EXPECT_EQ(fade.fadeAlpha(), 0.25f);
  Time::SetTimeScale(0);
  Frames(5);
  EXPECT_EQ(fade.fadeAlpha(), 0.25f);
  EXPECT_TRUE(fade.IsFading());
  // At half speed a frame counts for 0.0625 seconds, or 0.125 of the level: two frames go from
  // 0.25 to 0.5 and four more reach 1.
  Time::SetTimeScale(0.5f);
  Frames(2);
  EXPECT_EQ(fade.fadeAlpha(), 0.5f);
  Frames(4);
  EXPECT_EQ(fade.fadeAlpha(), 1);
  EXPECT_FALSE(fade.IsFading());
}

TEST_F(Fade, ANewFadeReplacesTheRunningOneWhoseCallbackNeverRuns) {
  FadeManager& fade = Make(false);
  std::vector<std::string> calls;
  fade.FadeOut(0.5f, [&] { calls.push_back("A"); });
  Frame();
  fade.FadeIn(0.5f, [&] { calls.push_back("B"); });
  Frame();
  // The fade-in starts from full opacity and not from the 0.25 the fade-out had reached: 1 - 0.25
  // = 0.75.
  EXPECT_EQ(fade.fadeAlpha(), 0.75f);
  Frames(3);
  EXPECT_EQ(calls, std::vector<std::string>{"B"});
  EXPECT_EQ(events, std::vector<std::string>{"in"});
  // Runs on well past the time the first fade would have needed, so a late call of "A" or a
  // repeated "B" would show up.
  Frames(4);
  EXPECT_EQ(calls, std::vector<std::string>{"B"});
}

TEST_F(Fade, AnIntervalOfZeroEndsAtTheFirstPass) {
  FadeManager& fade = Make(false);
  int calls = 0;
  // With no duration to divide by, the first frame must go straight to the final level and still
  // report the end once.
  fade.FadeOut(0, [&] { ++calls; });
  Frame();
  EXPECT_EQ(fade.fadeAlpha(), 1);
  EXPECT_FALSE(fade.IsFading());
  EXPECT_EQ(calls, 1);
  fade.FadeIn(0, [&] { ++calls; });
  Frame();
  EXPECT_EQ(fade.fadeAlpha(), 0);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(events, (std::vector<std::string>{"out", "in"}));
}

TEST_F(Fade, AColourGivenToAFadeOutStaysForLaterFadesAndShow) {
  FadeManager& fade = Make(false);
  fade.FadeOut(
      0.5f, [] {}, Color(1, 0, 0, 1));
  Frames(4);
  EXPECT_EQ(fade.fadeColor, Color(1, 0, 0, 1));
  fade.FadeIn(0.5f);
  Frames(4);
  EXPECT_EQ(fade.fadeColor, Color(1, 0, 0, 0));  // after a fade-in the colour itself is clear
  fade.Show();
  Frame();
  // The level and the alpha of the colour are separate values: Show raises the first and leaves
  // the second at 0.
  EXPECT_EQ(fade.fadeAlpha(), 1);
  EXPECT_EQ(fade.fadeColor.a, 0);  // so Show draws an invisible overlay
  // No colour is passed, so the red of the first fade-out is used again, and its alpha is back at
  // 1.
  fade.FadeOut(0.5f, [] {});
  Frames(4);
  EXPECT_EQ(fade.fadeColor, Color(1, 0, 0, 1));
}

TEST_F(Fade, OnePassPerFrameWhetherTheFrameIsDrawnOrDrawnTwice) {
  FadeManager& fade = Make(false);
  fade.FadeOut(0.5f, [] {});
  RenderSystem::SetStageEnabled(false);  // a headless frame nobody looks at still keeps the fade's time
  Frame();
  RenderSystem::SetStageEnabled(true);
  EXPECT_EQ(fade.fadeAlpha(), 0.25f);
  RenderSystem::RenderFrame();  // a second drawing of the same frame (a screenshot)
  EXPECT_EQ(fade.fadeAlpha(), 0.25f);
  Frame();
  // Two stepped frames give 2 x 0.25; the extra drawing in between added nothing.
  EXPECT_EQ(fade.fadeAlpha(), 0.5f);
}

class FadeOnScreen : public platform::testing::HeadlessScreen {};

TEST_F(FadeOnScreen, TheOverlayIsDrawnOverTheCanvasesAtTheFadesLevel) {
  auto* canvasObject = GameObject::Create("Canvas");
  canvasObject->AddComponent<Canvas>();
  auto* panel = GameObject::Create("Panel", &canvasObject->transform());
  // Fills the canvas with white, so darkening at a pixel can only come from the overlay.
  panel->AddComponent<RectTransform>()->Stretch();
  panel->AddComponent<Image>()->SetColor(Color::White());
  auto* go = GameObject::Create("FadeManager");
  go->SetActive(false);
  auto* fade = go->AddComponent<FadeManager>();
  fade->isAutoFadeIn = false;
  go->SetActive(true);
  Redraw();
  EXPECT_TRUE(Near(PixelAt(320, 568), Color::White()));
  fade->FadeOut(0.5f, [] {});
  for (int i = 0; i < 15; ++i) Redraw();  // a quarter second of 1/60 s frames: half way
  Color mid = PixelAt(320, 568);
  // Black at half strength over white gives about 0.5; the tolerance allows for a frame more or
  // less.
  EXPECT_NEAR(mid.r, 0.5f, 0.05f);
  // 35 frames in total are about 0.58 seconds, past the half-second fade, so the overlay must be
  // fully black.
  for (int i = 0; i < 20; ++i) Redraw();
  EXPECT_TRUE(Near(PixelAt(320, 568), Color::Black()));
  // A pixel near the corner shows that the overlay reaches beyond the middle of the screen.
  EXPECT_TRUE(Near(PixelAt(5, 5), Color::Black()));
}
