// Tweens: progress by scaled time, easing, the from-forms, replacing, stopping and zero intervals.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/Time.h"
#include "platform/ui/UiImage.h"
#include "presentation/widgets/ImageColorTo.h"
#include "presentation/widgets/LocalScaleTo.h"
#include "presentation/widgets/MoveTo.h"
#include "presentation/widgets/RotateTo.h"
#include "presentation/widgets/RotateToZ.h"
#include "presentation/widgets/WidgetFixture.h"

namespace qv {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Quaternion;
using platform::Vector3;

class TweenTest : public testing::WidgetTest {};

// Compares each component within a tolerance, because positions and axes reached through several
// float steps are seldom exact.
void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tolerance);
  EXPECT_NEAR(a.y, b.y, tolerance);
  EXPECT_NEAR(a.z, b.z, tolerance);
}

TEST_F(TweenTest, MoveRunsOnScaledTimeWithEitherEasing) {
  struct Case {
    EasingType easing;
    double at;
    float x;
  };
  // Smooth follows 3t² - 2t³. At 0.5 s of 2 s, t is 0.25: 0.1875 - 0.03125 = 0.15625, times 10 is
  // 1.5625. At half time both easings give 5, so the early case is the one that tells them apart.
  for (const Case& c : {Case{EasingType::Linear, 1.0, 5.0f}, Case{EasingType::Smooth, 0.5, 1.5625f},
                        Case{EasingType::Smooth, 1.0, 5.0f}}) {
    auto* go = GameObject::Create("Mover");
    auto* move = go->AddComponent<MoveTo>();
    int done = 0;
    move->ChangePosition(
        Vector3{10, 0, 0}, 2.0f, [&] { ++done; }, c.easing);
    EXPECT_EQ(go->transform().position().x, 0);  // the first step runs on the next frame
    // The times are multiples of 0.125, which is exact in binary, so the cast to int drops
    // nothing: 1.0 s gives 8 frames, 0.5 s gives 4.
    Step(static_cast<int>(c.at / 0.125), 0.125);
    EXPECT_NEAR(go->transform().position().x, c.x, 1e-4f) << static_cast<int>(c.easing) << " at " << c.at;
    // Another 2 s is a whole duration, so each case ends here whatever its sample time. The
    // position must rest on the target without overshooting, and further frames must not call back
    // again.
    Step(16, 0.125);
    ExpectNear(go->transform().position(), {10, 0, 0});
    EXPECT_EQ(done, 1);
    Step(4, 0.125);
    EXPECT_EQ(done, 1);
    platform::DestroyImmediate(go);
  }
}

TEST_F(TweenTest, PauseFreezesAndStopLeavesTheObjectWhereItIs) {
  auto* go = GameObject::Create("Mover");
  auto* move = go->AddComponent<MoveTo>();
  int done = 0;
  move->ChangePosition(
      Vector3{0, 4, 0}, 1.0f, [&] { ++done; }, EasingType::Linear);
  // A quarter of the way: 0.25 × 4 = 1. The eight frames at time scale 0 must leave y there.
  Step(2, 0.125);
  platform::Time::SetTimeScale(0);
  Step(8, 0.125);
  EXPECT_NEAR(go->transform().position().y, 1.0f, 1e-5f);
  platform::Time::SetTimeScale(1);
  // Half a second of scaled time has now run, so y = 2. The ten frames after Stop would be enough
  // to finish the tween, yet they neither move the object nor run the callback.
  Step(2, 0.125);
  move->Stop();
  Step(10, 0.125);
  EXPECT_NEAR(go->transform().position().y, 2.0f, 1e-5f);
  EXPECT_EQ(done, 0);
}

TEST_F(TweenTest, ASecondStartReplacesTheFirstWhoseCallbackNeverRuns) {
  auto* go = GameObject::Create("Mover");
  auto* move = go->AddComponent<MoveTo>();
  int first = 0, second = 0;
  move->ChangePosition(
      Vector3{8, 0, 0}, 1.0f, [&] { ++first; }, EasingType::Linear);
  Step(4, 0.125);
  // The start comes first and the target second: from 6 back to 0. The object is at 4 at this
  // moment, half way through the first tween.
  move->ChangePosition(
      Vector3{6, 0, 0}, Vector3{0, 0, 0}, 0.5f, [&] { ++second; }, EasingType::Linear);
  EXPECT_NEAR(go->transform().position().x, 4, 1e-5f);  // the given start is taken at the first step
  Step(1, 0.125);
  // A quarter of 0.5 s has passed: 6 - 0.25 × 6 = 4.5, counted from the given start and not from
  // 4.
  EXPECT_NEAR(go->transform().position().x, 4.5f, 1e-5f);
  Step(8, 0.125);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
  // Neither the given start of 6 nor the 4 where the second tween began: it is the position the
  // object was created at.
  EXPECT_EQ(move->InitializePosition(), Vector3(0, 0, 0));
}

TEST_F(TweenTest, AZeroOrNegativeIntervalEndsAtTheTargetOnTheFirstStep) {
  for (float interval : {0.0f, -1.0f}) {
    auto* go = GameObject::Create("Scaler");
    auto* scale = go->AddComponent<LocalScaleTo>();
    int done = 0;
    scale->ChangeLocalScale(
        Vector3{2, 2, 2}, interval, [&] { ++done; }, EasingType::Smooth);
    // With the time scale at 0 the elapsed time stays 0, so the end can't come from time passing.
    // Dividing it by an interval of 0 would give not-a-number, which the scale check would catch.
    platform::Time::SetTimeScale(0);  // even a frame of no time
    Step(1, 0.125);
    platform::Time::SetTimeScale(1);
    ExpectNear(go->transform().localScale(), {2, 2, 2});
    EXPECT_EQ(done, 1) << interval;
    EXPECT_FALSE(scale->IsRunning());
    platform::DestroyImmediate(go);
  }
}

TEST_F(TweenTest, ColourFromFormShowsAtOnceAndScaleFromFormOnTheNextFrame) {
  auto* go = Element("Image");
  go->SetActive(false);
  auto* image = go->AddComponent<platform::Image>();
  auto* colour = go->AddComponent<ImageColorTo>();
  auto* scale = go->AddComponent<LocalScaleTo>();
  go->SetActive(true);

  colour->ChangeColor(Color::Red(), Color::Blue(), 1.0f);
  // No frame has run yet, so the start colour was set by the call itself.
  EXPECT_EQ(image->color(), Color::Red());
  scale->ChangeLocalScale(Vector3{3, 3, 3}, Vector3{1, 1, 1}, 1.0f, EasingType::Linear);
  // Still the scale the object had before: the start of 3 is not applied until the tween steps.
  EXPECT_EQ(go->transform().localScale(), Vector3(1, 1, 1));
  Step(1, 0.25);
  // A quarter of the way from 3 to 1: 3 - 0.25 × 2 = 2.5.
  EXPECT_NEAR(go->transform().localScale().x, 2.5f, 1e-5f);
  // No easing was passed, and 0.75 is the linear value. Smooth would give 1 - 0.15625 = 0.84375.
  EXPECT_NEAR(image->color().r, 0.75f, 1e-5f);
  // Setting the colour at once doesn't stop the tween: its next step overwrites it.
  colour->ChangeColor(Color::Green());
  EXPECT_EQ(image->color(), Color::Green());
  // Half way from red to blue. The step works from the tween's own start colour, so nothing of the
  // green is left.
  Step(1, 0.25);
  EXPECT_NEAR(image->color().r, 0.5f, 1e-5f);
  EXPECT_NEAR(image->color().b, 0.5f, 1e-5f);
}

TEST_F(TweenTest, RotationsTurnTowardsTheTargetAndAboutTheOwnDepthAxis) {
  auto* go = GameObject::Create("Turner");
  // Tilted first so that the object's own depth axis differs from the world's. Without the tilt, a
  // turn about the wrong one of the two would give the same result.
  go->transform().SetRotation(Quaternion::AngleAxis(90, Vector3::Right()));  // depth axis now points down
  auto* turnZ = go->AddComponent<RotateToZ>();
  turnZ->ChangeRotation(90.0f, 1.0f, EasingType::Linear);
  Step(8, 0.125);
  // A quarter turn about its own depth axis: its right axis now points where its up axis pointed.
  ExpectNear(go->transform().right(), Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Up());
  // The axis of a turn doesn't move, so forward is the same as before.
  ExpectNear(go->transform().forward(), Quaternion::AngleAxis(90, Vector3::Right()) * Vector3::Forward());

  auto* other = GameObject::Create("Pointer");
  auto* turn = other->AddComponent<RotateTo>();
  Quaternion target = Quaternion::AngleAxis(90, Vector3::Forward());
  turn->ChangeRotation(target, 1.0f, EasingType::Linear);
  // Half of 1 s gives half the angle, so the right axis is (cos 45°, sin 45°, 0).
  Step(4, 0.125);
  ExpectNear(other->transform().right(), Vector3{std::sqrt(0.5f), std::sqrt(0.5f), 0});  // halfway: 45°
  Step(4, 0.125);
  ExpectNear(other->transform().right(), Vector3::Up());
}

}  // namespace
}  // namespace qv
