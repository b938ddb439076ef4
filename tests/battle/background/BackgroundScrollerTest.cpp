// The endless strip: it stays under the camera and keeps exactly the two tiles under it active.
#include <gtest/gtest.h>

#include <optional>

#include "battle/background/BackgroundScroller.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"

using namespace qv;
using namespace qv::platform;

namespace {

// Moves a strip of tiles past a fixed camera and checks where it wraps and which tiles stay
// active. Each test builds its own camera and strip inside a fresh engine, then calls Scroll by
// hand with a chosen distance, so no frames need to run. The strip's local x and the tiles' active
// flags are the whole result.
class BackgroundScrollerTest : public ::testing::Test {
 protected:
  std::optional<qv::platform::Engine> engine;
  void SetUp() override { engine.emplace(); }
  void TearDown() override { engine.reset(); }
  // Tiles stand 11.36 apart, so three of them give a wrap distance of 2 × 11.36 = 22.72.
  BackgroundScroller* MakeStrip(int tiles, float cameraX) {
    camera = GameObject::Create("Camera");
    camera->transform().SetLocalPosition({cameraX, 0, -10});
    auto* strip = GameObject::Create("Strip");
    for (int i = 0; i < tiles; ++i)
      GameObject::Create("Tile", &strip->transform())->transform().SetLocalPosition({11.36f * i, 0, 0});
    auto* scroller = strip->AddComponent<BackgroundScroller>();
    scroller->cameraTransform = &camera->transform();
    return scroller;
  }
  int ActiveTiles(BackgroundScroller& s) {
    int n = 0;
    for (int i = 0; i < s.transform().childCount(); ++i) n += s.transform().GetChild(i)->gameObject().activeSelf();
    return n;
  }
  GameObject* camera = nullptr;
};

TEST_F(BackgroundScrollerTest, ThreeTilesNeverLeaveTheCameraAndKeepTwoActive) {
  for (float cameraX : {0.0f, 3.5f}) {
    SCOPED_TRACE(cameraX);
    // Replaces the engine, and with it the objects of the pass before; MakeStrip then sets the
    // camera pointer anew.
    engine.emplace();
    BackgroundScroller* strip = MakeStrip(3, cameraX);
    EXPECT_FLOAT_EQ(strip->Diff(), 22.72f);
    // 2000 steps of 0.037 cover 74 units, enough to wrap about three times.
    for (int step = 0; step < 2000; ++step) {
      strip->Scroll(0.037f);
      float x = strip->transform().localPosition().x;
      ASSERT_GE(x, cameraX - 22.72f - 1e-4f);
      ASSERT_LT(x, cameraX);
      ASSERT_EQ(ActiveTiles(*strip), 2);
      // The tile after the index must exist too, so with three tiles the index can only be 0 or 1.
      int k = strip->ActiveIndex();
      ASSERT_TRUE(strip->transform().GetChild(k)->gameObject().activeSelf());
      ASSERT_TRUE(strip->transform().GetChild(k + 1)->gameObject().activeSelf());
    }
  }
}

TEST_F(BackgroundScrollerTest, AtTheWrapEdgeTheLastTwoTilesShow) {
  BackgroundScroller* strip = MakeStrip(3, 0);
  strip->speed = 1;
  // x exactly at camera − diff: (a − x) / size is 2, the last tile; the pair is held to tiles 1 and 2.
  strip->transform().SetLocalPosition({-22.72f, 0, 0});
  strip->Awake();
  // A scroll of zero leaves the strip in place but still chooses the active tiles.
  strip->Scroll(0);
  EXPECT_EQ(strip->ActiveIndex(), 1);
  EXPECT_TRUE(strip->transform().GetChild(1)->gameObject().activeSelf());
  EXPECT_TRUE(strip->transform().GetChild(2)->gameObject().activeSelf());
  EXPECT_FALSE(strip->transform().GetChild(0)->gameObject().activeSelf());
}

TEST_F(BackgroundScrollerTest, TwoTilesScrollWithoutSwitchingTilesAndBackwardsWrapsBelowZero) {
  BackgroundScroller* strip = MakeStrip(2, 0);
  strip->Scroll(1);
  EXPECT_FLOAT_EQ(strip->transform().localPosition().x, -1);
  EXPECT_EQ(ActiveTiles(*strip), 2);
  strip->speed = -2;
  strip->Scroll(1);  // x = 1 > 0: back by one tile
  // From -1, a speed of -2 adds 2 and gives 1. With two tiles the wrap distance is a single tile,
  // so x ends at 1 - 11.36 = -10.36.
  EXPECT_FLOAT_EQ(strip->transform().localPosition().x, 1 - 11.36f);
}

}  // namespace
