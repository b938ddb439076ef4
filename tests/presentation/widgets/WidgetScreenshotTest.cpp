// A frame with a gauge at one half and a count-up text mid-way, written to a PNG under the build folder
// (widget_screenshots/gauge_and_count_up.png) to look at, and checked pixel by pixel where it matters.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/RenderText.h"
#include "platform/ui/UiImage.h"
#include "platform/ui/UiText.h"
#include "presentation/widgets/GaugeX.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloat.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::Color;
using platform::Image;
using platform::testing::Near;

class WidgetScreenshotTest : public testing::WidgetTest {};

constexpr Color kPanel{0.11f, 0.13f, 0.2f, 1};
constexpr Color kTrack{0.05f, 0.06f, 0.09f, 1};
constexpr Color kBar{0.95f, 0.35f, 0.3f, 1};

TEST_F(WidgetScreenshotTest, AGaugeAtHalfAndACountUpMidWay) {
  auto* panel = Element("Panel", nullptr, {0, 0}, {520, 260});
  panel->AddComponent<Image>()->SetColor(kPanel);

  auto* title = Element("Title", &panel->transform(), {0, 80}, {480, 50})->AddComponent<platform::Text>();
  title->SetFontSize(30);
  title->SetAlignment(platform::TextAnchor::MiddleCenter);
  title->SetText("Boss HP");

  auto* track = Element("Track", &panel->transform(), {0, 10}, {440, 36});
  track->AddComponent<Image>()->SetColor(kTrack);
  auto* bar = Element("Bar", &track->transform(), {-216, 0}, {432, 28}, {0, 0.5f});
  bar->AddComponent<Image>()->SetColor(kBar);
  auto* gauge = track->AddComponent<GaugeX>();
  gauge->gauge = bar->GetComponent<platform::RectTransform>();
  gauge->Initialize(1);
  gauge->GaugeAnimation(0.5f, 0.5f);

  auto* counter = Element("Points", &panel->transform(), {0, -70}, {480, 60});
  auto* text = counter->AddComponent<TextWithCountUpInfiniteFloat>();
  text->SetFontSize(40);
  text->SetAlignment(platform::TextAnchor::MiddleCenter);
  text->SetColor(Color{1, 0.9f, 0.45f, 1});
  text->isFloat = false;
  text->ChangeValue("{0} pts", InfiniteFloat(std::uint64_t{1000}));
  text->CountUpAnimation("{0} pts", InfiniteFloat(std::uint64_t{9000}), 1.0f);

  Step(10, 0.05);  // the gauge's half second is over; the count is half way
  EXPECT_FLOAT_EQ(gauge->Percentage(), 0.5f);
  EXPECT_NEAR(text->Value().ToFloat(), 5000, 5);
  Redraw();

  auto folder = std::filesystem::current_path() / "widget_screenshots";
  std::filesystem::create_directories(folder);
  display->SaveScreenshot((folder / "gauge_and_count_up.png").string());
  EXPECT_TRUE(std::filesystem::exists(folder / "gauge_and_count_up.png"));

  // Screen (640 x 1136, scale 1): the track's centre row is y = 568 - 10; the bar covers its left half.
  EXPECT_TRUE(Near(PixelAt(320 - 200, 558), kBar));
  EXPECT_TRUE(Near(PixelAt(320 - 10, 558), kBar));
  EXPECT_TRUE(Near(PixelAt(320 + 10, 558), kTrack));
  EXPECT_TRUE(Near(PixelAt(320 + 200, 558), kTrack));
  // The count's text is drawn: some pixel of its row is the text colour.
  int lit = 0;
  for (int x = 120; x < 520; ++x)
    if (PixelAt(x, 638).r > 0.8f && PixelAt(x, 638).b < 0.6f) ++lit;
  EXPECT_GT(lit, 10);
}

}  // namespace
}  // namespace qv
