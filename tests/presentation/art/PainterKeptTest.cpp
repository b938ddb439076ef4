// The painted pieces a launch keeps: painted only when their pixels are needed, once for every screen that
// shows the same piece, and the same picture as painting it there and then.

#include <gtest/gtest.h>

#include <optional>

#include "platform/scene/Engine.h"
#include "presentation/art/Painter.h"
#include "presentation/art/StoryArt.h"

namespace qv {
namespace {

using platform::Color;

TEST(PainterKept, PaintsOnceWhenFirstReadAndSharesThePieceByKey) {
  platform::Engine engine;
  int painted = 0;
  auto paint = [&painted](Painter& p) {
    ++painted;
    p.RoundedRect(0, 0, 40, 20, 10, Color(0.2f, 0.4f, 0.6f));
  };
  auto first = Painter::Kept("Test/Pill40x20", 40, 20, "Pill", paint);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->name, "Pill");
  EXPECT_EQ(first->Size(), platform::Vector2(0.4f, 0.2f));
  EXPECT_EQ(painted, 0);
  EXPECT_EQ(Painter::Kept("Test/Pill40x20", 40, 20, "Pill", paint), first);
  Painter now(40, 20);
  now.RoundedRect(0, 0, 40, 20, 10, Color(0.2f, 0.4f, 0.6f));
  auto direct = now.ToTexture("Pill");
  for (int y : {0, 3, 10, 19})
    for (int x : {0, 2, 20, 39}) EXPECT_EQ(first->texture->GetPixel(x, y), direct->GetPixel(x, y)) << x << "," << y;
  EXPECT_EQ(painted, 1);
  EXPECT_NE(Painter::Kept("Test/Pill40x21", 40, 21, "Pill", paint), first);
}

TEST(PainterKept, ALaunchKeepsItsOwnPieces) {
  std::optional<platform::Engine> engine(std::in_place);
  auto logo = StoryArt::Logo(LanguageDataType::English);
  EXPECT_EQ(StoryArt::Logo(LanguageDataType::English), logo);
  EXPECT_NE(StoryArt::Logo(LanguageDataType::Japan), logo);
  engine.emplace();
  EXPECT_NE(StoryArt::Logo(LanguageDataType::English), logo);
}

}  // namespace
}  // namespace qv
