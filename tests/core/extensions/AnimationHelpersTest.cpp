/*
 * Checks the shared ease curves and key extremes of AnimationCurveExtensions, then the listing of
 * an animator controller's parameters and the search for a state behaviour. The animator part
 * builds its controller in code, lists it, and uses a listed hash on a live Animator to show that
 * both refer to the same parameter.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/extensions/AnimationCurveExtensions.h"
#include "core/extensions/AnimatorExtensions.h"
#include "core/extensions/AnimatorParameter.h"

using namespace qv;
using namespace qv::platform;

TEST(AnimationCurveExtensions, SharedEaseCurves) {
  for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.9f, 1.0f}) {
    // The expected curve is 3t² - 2t³: at 0.25 it is 0.1875 - 0.03125 = 0.15625, and Smooth10
    // mirrors it with 0.84375.
    float expected = 3 * t * t - 2 * t * t * t;
    EXPECT_NEAR(AnimationCurveExtensions::Smooth01.Evaluate(t), expected, 1e-6f) << t;
    EXPECT_NEAR(AnimationCurveExtensions::Smooth10.Evaluate(t), 1 - expected, 1e-6f) << t;
  }
  // Times outside the keys hold the nearest end value.
  EXPECT_EQ(AnimationCurveExtensions::Smooth01.Evaluate(-1), 0.0f);
  EXPECT_EQ(AnimationCurveExtensions::Smooth01.Evaluate(2), 1.0f);
}

TEST(AnimationCurveExtensions, ExtremeKeyValues) {
  AnimationCurve negative{Keyframe(0, -2), Keyframe(1, -1)};
  // The maximum starts from 0, so keys of -2 and -1 give 0, not -1. The minimum starts from the
  // largest float, which is what a curve without keys returns.
  EXPECT_EQ(AnimationCurveExtensions::GetMax(negative), 0.0f);
  EXPECT_EQ(AnimationCurveExtensions::GetMin(negative), -2.0f);
  AnimationCurve none;
  EXPECT_EQ(AnimationCurveExtensions::GetMax(none), 0.0f);
  EXPECT_EQ(AnimationCurveExtensions::GetMin(none), std::numeric_limits<float>::max());
  EXPECT_EQ(AnimationCurveExtensions::GetMax(AnimationCurve{Keyframe(0, 0.5f), Keyframe(1, 1.2f)}), 1.2f);
}

namespace {
struct Marker : StateMachineBehaviour {
  int id = 0;
};
}  // namespace

TEST(AnimatorParameter, ListsTheControllersParametersByKindAndHash) {
  auto c = std::make_shared<AnimatorController>("Mibo");
  // The list keeps the order in which parameters are added here, and the index checks below depend
  // on it.
  c->AddBool("SpeedUp").AddFloat("ShotInterval").AddInt("Random").AddTrigger("Shot");
  c->AddLayer("Base Layer").AddState("Idle").AddBehaviour<Marker>();
  auto list = AnimatorParameter::FromController(c);
  ASSERT_EQ(list.parameterInfos.size(), 4u);
  EXPECT_EQ(list.parameterInfos[0].type, ParameterType::BOOL);
  EXPECT_EQ(list.parameterInfos[1].type, ParameterType::FLOAT);
  EXPECT_EQ(list.parameterInfos[2].type, ParameterType::INT);
  EXPECT_EQ(list.parameterInfos[3].type, ParameterType::TRIGGER);
  EXPECT_EQ(list.parameterInfos[3].name, "Shot");
  Animator animator(c);
  // Written by hash and read by name, so a wrong hash would leave the named parameter unchanged.
  animator.SetFloat(list.parameterInfos[1].hashName, 0.75f);
  EXPECT_EQ(animator.GetFloat("ShotInterval"), 0.75f) << "the listed hash reaches the parameter";
  EXPECT_TRUE(AnimatorParameter::FromController(nullptr).parameterInfos.empty());

  int found = 0;
  EXPECT_TRUE(AnimatorExtensions::FindBehaviour<Marker>(&animator, [&](Marker&) { ++found; }));
  // A null animator gives false without running the callback, so the count stays at 1.
  EXPECT_FALSE(
      AnimatorExtensions::FindBehaviour<StateMachineBehaviour>(nullptr, [&](StateMachineBehaviour&) { ++found; }));
  EXPECT_EQ(found, 1);
}
