#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "services/time/TimeValidator.h"

using namespace qv;
using namespace qv::platform;

TEST(TimeValidator, AnswersSuccessOnTheNextFrameThenAtOnceAndTakesBackRemovedCallers) {
  Engine engine;
  auto* validator = GameObject::Create("Services")->AddComponent<TimeValidator>();
  std::vector<std::string> calls;
  auto first = validator->TimeValidation([&](TimeValidationResult r) { calls.push_back("first " + ToString(r)); });
  auto removed = validator->TimeValidation([&](TimeValidationResult) { calls.push_back("removed"); });
  ASSERT_NE(first, nullptr);
  removed->Remove();
  removed->Remove();  // a second removal does nothing
  EXPECT_TRUE(calls.empty());
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(calls, std::vector<std::string>{"first Success"});
  EXPECT_EQ(validator->state(), TimeValidateState::Succeeded);

  auto late = validator->TimeValidation([&](TimeValidationResult r) { calls.push_back("late " + ToString(r)); });
  EXPECT_EQ(late, nullptr);
  EXPECT_EQ(calls.back(), "late Success");

  PlayerLoop::SendApplicationPause(true);
  validator->TimeValidation([&](TimeValidationResult) { calls.push_back("paused"); });
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(calls.back(), "late Success");  // nothing is answered while paused
  PlayerLoop::SendApplicationPause(false);
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(calls.back(), "paused");
}
