/*
 * Injected touches, taps and keys wait in a queue until Input::Update runs, and each update stands
 * for one frame. The tests inject, step, and then read the touch list, the phases and the mouse
 * and key states that the step produced. What an assertion sees therefore depends on the exact
 * number of updates before it, so adding or dropping one shifts the expected phase.
 */
#include <gtest/gtest.h>

#include "platform/input/Input.h"

namespace qv::platform {
namespace {

class InputTouches : public ::testing::Test {
 protected:
  // Looks the finger up by its id, since its index in the list depends on press order. A missing
  // finger fails the test through ADD_FAILURE; Canceled is returned just so the caller has a value
  // to compare.
  TouchPhase PhaseOf(int finger) {
    for (const Touch& t : Input::Touches())
      if (t.fingerId == finger) return t.phase;
    ADD_FAILURE() << "no touch " << finger;
    return TouchPhase::Canceled;
  }
};

TEST_F(InputTouches, ATapBeginsOnOneFrameAndEndsOnTheNext) {
  Input::InjectTap({10, 20});
  EXPECT_EQ(Input::TouchCount(), 0);  // nothing until the input step
  Input::Update();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(0).position, Vector2(10, 20));
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  Input::Update();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  Input::Update();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTouches, PhasesFollowTheFingerThroughMovesAndRests) {
  Input::InjectTouch(3, TouchPhase::Began, {0, 0});
  Input::Update();
  Input::InjectTouch(3, TouchPhase::Moved, {5, 0});
  Input::Update();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
  // An update without a new event turns Moved into Stationary and sets the delta back to zero.
  Input::Update();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Stationary);
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  Input::InjectTouch(3, TouchPhase::Canceled, {5, 0});
  Input::Update();
  EXPECT_EQ(PhaseOf(3), TouchPhase::Canceled);
  Input::Update();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(InputTouches, FingersAreListedInTheOrderTheyWentDown) {
  Input::InjectTouch(1, TouchPhase::Began, {1, 1});
  Input::InjectTouch(0, TouchPhase::Began, {2, 2});
  Input::Update();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(5).fingerId, 0);  // out of range: a default touch
  // Lifting one finger leaves the other stationary.
  Input::InjectTouch(1, TouchPhase::Ended, {1, 1});
  Input::Update();
  EXPECT_EQ(PhaseOf(1), TouchPhase::Ended);
  EXPECT_EQ(PhaseOf(0), TouchPhase::Stationary);
}

TEST_F(InputTouches, StrayEventsAndRepeatedPressesAreDropped) {
  // Finger 2 is not down yet, so neither event has a touch to act on and no touch appears.
  Input::InjectTouch(2, TouchPhase::Moved, {1, 1});
  Input::InjectTouch(2, TouchPhase::Ended, {1, 1});
  Input::Update();
  EXPECT_EQ(Input::TouchCount(), 0);
  Input::InjectTouch(2, TouchPhase::Began, {1, 1});
  Input::Update();
  Input::InjectTouch(2, TouchPhase::Began, {9, 9});
  Input::Update();
  ASSERT_EQ(Input::TouchCount(), 1);
  // The second press is ignored, so the finger is treated as resting; a restarted touch would show
  // Began here.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
}

TEST_F(InputTouches, CancelAllEndsEveryFingerAndBackKeyLastsOneFrame) {
  Input::InjectTouch(0, TouchPhase::Began, {1, 1});
  Input::InjectTouch(4, TouchPhase::Began, {2, 2});
  Input::Update();
  Input::CancelAll();
  Input::InjectKeyDown(KeyCode::Escape);
  Input::Update();
  EXPECT_EQ(PhaseOf(0), TouchPhase::Canceled);
  EXPECT_EQ(PhaseOf(4), TouchPhase::Canceled);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  Input::Update();
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace qv::platform
