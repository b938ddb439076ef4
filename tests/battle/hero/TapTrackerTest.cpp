// The fingers of shot taps and the hold they make, frame by frame.
#include <gtest/gtest.h>

#include "battle/hero/TapTracker.h"

using namespace qv;

namespace {

constexpr float kFrame = 1.0f / 60;

TEST(TapTracker, TheFirstHeldShotComesAfterTheDelayPlusOneIntervalThenOnePerInterval) {
  TapTracker taps;
  taps.Tick(1);  // long since the last tap
  ASSERT_TRUE(taps.Began(0));
  const float interval = 0.25f;
  std::vector<float> shots;
  float t = 0;
  for (int frame = 0; frame < 120; ++frame) {
    t += kFrame;
    taps.Tick(kFrame);
    if (taps.Hold(kFrame, interval)) shots.push_back(t);
  }
  ASSERT_GE(shots.size(), 4u);
  EXPECT_NEAR(shots[0], 0.7f + interval, kFrame + 1e-4f);
  for (std::size_t i = 1; i < shots.size(); ++i) EXPECT_NEAR(shots[i] - shots[i - 1], interval, kFrame + 1e-4f);
  // Lifting the finger stops it and the next hold starts from the beginning.
  taps.Ended(0);
  EXPECT_FALSE(taps.Hold(kFrame, interval));
  EXPECT_FLOAT_EQ(taps.longTapTimer, 0);
}

TEST(TapTracker, TwoFingersInOneFrameThrowOnceAndStopTheHoldUntilBothAreLifted) {
  TapTracker taps;
  taps.Tick(1);
  EXPECT_TRUE(taps.Began(0));
  EXPECT_FALSE(taps.Began(1));  // within the cooldown
  EXPECT_EQ(taps.tapFingerIdList, (std::vector<int>{0, 1}));
  for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(taps.Hold(kFrame, 0.25f));
  taps.Ended(1);
  EXPECT_FALSE(taps.Hold(kFrame, 0.25f));  // one finger still down: holding stays off
  taps.Ended(0);
  taps.Hold(kFrame, 0.25f);
  EXPECT_TRUE(taps.isLongTappable);
  // The cooldown comes back after its time.
  taps.Tick(0.03f);
  EXPECT_FALSE(taps.Began(2));
  taps.Tick(0.03f);
  EXPECT_TRUE(taps.Began(3));
}

TEST(TapTracker, ForgettingTheFingersStopsEveryHeldShot) {
  TapTracker taps;
  taps.Tick(1);
  taps.Began(TapTracker::ShotButtonFingerId);
  for (int frame = 0; frame < 30; ++frame) taps.Hold(kFrame, 0.25f);
  taps.Reset();
  for (int frame = 0; frame < 120; ++frame) EXPECT_FALSE(taps.Hold(kFrame, 0.25f));
  EXPECT_TRUE(taps.tapFingerIdList.empty());
  // A finger that was never recorded changes nothing.
  taps.Ended(5);
  EXPECT_TRUE(taps.isLongTappable);
}

}  // namespace
