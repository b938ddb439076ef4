// The UI kit: the palette's hex colours and which of the kit's pieces take touches.
#include <gtest/gtest.h>

#include <ios>

#include "presentation/widgets/TextWithCountUpInt.h"
#include "presentation/widgets/UiKit.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::Color;

TEST(UiKitPalette, ReadsHexAsRedGreenBlueWithItsAlpha) {
  struct Case {
    unsigned rgb;
    float alpha;
    Color expected;
  };
  const Case cases[] = {
      {0xFF0000, 1, {1, 0, 0, 1}},
      {0x00FF00, 1, {0, 1, 0, 1}},
      {0x0000FF, 0.5f, {0, 0, 1, 0.5f}},
      {0x3B2F4A, 0.75f, {59 / 255.0f, 47 / 255.0f, 74 / 255.0f, 0.75f}},
      {0xFF3B2F4A, 1, {59 / 255.0f, 47 / 255.0f, 74 / 255.0f, 1}},  // bits above the colour are not a channel
  };
  for (const Case& c : cases) {
    EXPECT_EQ(UiKit::Rgb(c.rgb, c.alpha), c.expected) << std::hex << c.rgb;
  }
  EXPECT_EQ(UiKit::WithAlpha(UiKit::kInk, 0.25f), UiKit::Rgb(0x2A2138, 0.25f));
}

using UiKitBuilders = testing::WidgetTest;

// A label over a button must not swallow its taps; a box takes them only when asked.
TEST_F(UiKitBuilders, TextsLetTouchesThroughAndBoxesOnlyWhenAsked) {
  platform::Transform& parent = canvas->transform();
  auto* label = UiKit::Label<TextWithCountUpInt>("Count", parent, 20, UiKit::kGold, platform::TextAnchor::MiddleLeft);
  EXPECT_FALSE(label->raycastTarget());
  EXPECT_EQ(label->fontSize(), 20);
  EXPECT_EQ(label->alignment(), platform::TextAnchor::MiddleLeft);
  EXPECT_EQ(label->font(), nullptr);  // no language yet: the built-in face
  EXPECT_EQ(label->rectTransform()->anchorMin(), platform::Vector2(0, 0));
  EXPECT_EQ(label->rectTransform()->anchorMax(), platform::Vector2(1, 1));
  EXPECT_EQ(&label->transform().parent()->gameObject(), &canvas->gameObject());

  EXPECT_FALSE(UiKit::Box("Decor", parent, UiKit::kNight)->raycastTarget());
  EXPECT_TRUE(UiKit::Box("Backdrop", parent, UiKit::kNight, true)->raycastTarget());
}

}  // namespace
}  // namespace qv
