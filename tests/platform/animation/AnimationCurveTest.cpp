/*
 * Checks curve evaluation against hand-worked values, then how adding and removing keys changes a
 * curve's order and length.
 */
#include <gtest/gtest.h>

#include "platform/animation/AnimationCurve.h"

using namespace qv::platform;

TEST(AnimationCurve, EvaluatesHermiteSegmentsAndHoldsTheEnds) {
  struct Case {
    AnimationCurve curve;
    float t, expected;
  };
  auto ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  auto linear = AnimationCurve::Linear(0, 2, 2, 4);
  const Case cases[] = {
      {ease, -1, 0},
      {ease, 0.5f, 0.5f},
      {ease, 0.25f, 0.15625f},  // 3t^2 - 2t^3
      {ease, 2, 1},
      {linear, 1, 3},
      {linear, 0.5f, 2.5f},
      {AnimationCurve(), 3, 0},
      {AnimationCurve{Keyframe(1, 5)}, 0, 5},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-6f) << c.t;
}

TEST(AnimationCurve, AddKeyKeepsTimeOrderAndReplacesSameTime) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  // The earlier time goes in front, so the key at time 1 moves to index 1.
  EXPECT_EQ(c.AddKey(0, 0), 0);
  EXPECT_EQ(c.AddKey(1, 20), 1);
  ASSERT_EQ(c.length(), 2);
  EXPECT_EQ(c[1].value, 20);
  // Index 5 is past both keys and must remove nothing, leaving one key after the next call.
  c.RemoveKey(5);
  c.RemoveKey(0);
  EXPECT_EQ(c.length(), 1);
}
