// The time validator against servers of the test's own on loopback, on a tick clock and a device clock the test
// sets.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "core/save/GameData.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/PlayerLoop.h"
#include "platform/services/Reachability.h"
#include "platform/services/SntpResponder.h"
#include "services/time/NtpRequest.h"
#include "services/time/TimeValidator.h"

using namespace qv;
using namespace qv::platform;
using qv::testing::ClosedPort;
using qv::testing::GoodReply;
using qv::testing::Responder;

namespace {

std::int64_t SystemMillis() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A server that tells the system clock.
Responder::Answer Honest() {
  // The time is read when a request comes in, not when the server is made, so a later request
  // still gets the current time.
  return [](const Sntp::Packet& request) {
    return std::vector<std::vector<std::uint8_t>>{GoodReply(request, SystemMillis())};
  };
}
// An empty list sends no reply, yet the request still reaches the server and is counted. That sets
// it apart from a closed port, where nobody counts.
Responder::Answer Silent() {
  return [](const Sntp::Packet&) { return std::vector<std::vector<std::uint8_t>>{}; };
}

class TimeValidatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Reachability is global and read by the validator, so it is set before the component exists
    // and put back after each test.
    Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork);
    validator = GameObject::Create("Services")->AddComponent<TimeValidator>();
  }
  void TearDown() override { Reachability::Set(NetworkReachability::ReachableViaLocalAreaNetwork); }
  // Asks `servers` with the device clock `deviceOffset` away from the system clock.
  void Configure(std::vector<SntpServer> servers, std::chrono::milliseconds deviceOffset = {}) {
    TimeValidator::Config config;
    config.servers = std::move(servers);
    // Time-outs run on this counter and not on real time, so a test can pass minutes of waiting in
    // a few hundred frames.
    config.ticks = [this] { return ticks; };
    // Evaluated at each call, so the device clock keeps running at a fixed distance from the
    // system clock. A positive offset means the device is ahead.
    config.deviceNow = [deviceOffset] {
      return NtpRequest::PackedFromUnixMilliseconds(SystemMillis() + deviceOffset.count());
    };
    validator->Configure(std::move(config));
  }
  // Frames with the tick clock moving `ticksPerFrame`, until the outcome is known (real time bounded).
  void RunUntilAnswered(std::int64_t ticksPerFrame = 16, int maxFrames = 2000) {
    // Does nothing if the outcome is already known. It also ends after maxFrames without failing,
    // so callers must check the result or the state themselves.
    for (int i = 0; i < maxFrames && validator->state() == TimeValidateState::Requesting; ++i) {
      ticks += ticksPerFrame;
      PlayerLoop::StepFrame(1.0 / 60);
      // Replies come from another thread in real time; without this pause the tick clock could
      // reach a time-out before a local server had a chance to answer.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
  // Appends the name and the result, so the list shows both who was answered and in which order.
  std::function<void(TimeValidationResult)> Record(const std::string& name) {
    return [this, name](TimeValidationResult r) { calls.push_back(name + " " + ToString(r)); };
  }

  Engine engine;
  TimeValidator* validator = nullptr;
  std::int64_t ticks = 0;
  std::vector<std::string> calls;
};

TEST(TimeValidatorEvaluate, TheToleranceIsFiveMinutesEitherWayInclusive) {
  const std::int64_t network = NtpRequest::PackedFromUnixMilliseconds(1'780'000'000'000);
  struct Case {
    std::int64_t deviceAheadMillis;
    TimeValidationResult result;
  };
  // Five minutes are 5 * 60 * 1000 = 300000 ms. Exactly 300000 still passes and 300001 does not,
  // so the packed form has to keep single milliseconds.
  for (const Case& c :
       {Case{0, TimeValidationResult::Success}, Case{299'000, TimeValidationResult::Success},
        Case{-299'000, TimeValidationResult::Success}, Case{300'000, TimeValidationResult::Success},
        Case{-300'000, TimeValidationResult::Success}, Case{300'001, TimeValidationResult::HardwareTimeShiftLater},
        Case{360'000, TimeValidationResult::HardwareTimeShiftLater},
        Case{-360'000, TimeValidationResult::HardwareTimeShiftFaster}}) {
    const std::int64_t device = NtpRequest::PackedFromUnixMilliseconds(1'780'000'000'000 + c.deviceAheadMillis);
    EXPECT_EQ(TimeValidator::Evaluate(network, device, 5), c.result) << c.deviceAheadMillis;
  }
}

TEST_F(TimeValidatorTest, TheDeviceClockAgainstAServerGivesTheShiftResults) {
  Responder server(Honest());
  using std::chrono::minutes, std::chrono::seconds;
  struct Case {
    std::chrono::milliseconds deviceAhead;
    TimeValidationResult result;
  };
  // The cases stay a second short of five minutes or a full minute beyond, because the exchange
  // itself takes some real time; the exact edge is tested on Evaluate. A year either way shows
  // that a large difference keeps its sign.
  for (const Case& c : {Case{minutes(4) + seconds(59), TimeValidationResult::Success},
                        Case{-(minutes(4) + seconds(59)), TimeValidationResult::Success},
                        Case{minutes(6), TimeValidationResult::HardwareTimeShiftLater},
                        Case{-minutes(6), TimeValidationResult::HardwareTimeShiftFaster},
                        Case{std::chrono::hours(24 * 365), TimeValidationResult::HardwareTimeShiftLater},
                        Case{-std::chrono::hours(24 * 365), TimeValidationResult::HardwareTimeShiftFaster}}) {
    SCOPED_TRACE(c.deviceAhead.count());
    // Configuring again starts a new validation; otherwise RunUntilAnswered would return at once
    // with the result of the case before.
    Configure({server.Address(), server.Address()}, c.deviceAhead);
    RunUntilAnswered();
    EXPECT_EQ(validator->result(), c.result);
  }
}

TEST_F(TimeValidatorTest, AClosedFirstServerFallsBackToTheSecondAfterItsTimeOut) {
  Responder second(Honest());
  Configure({ClosedPort(), second.Address()});
  // At 100 ticks a frame the first 3000 ticks take 30 frames.
  RunUntilAnswered(100);
  EXPECT_EQ(validator->result(), TimeValidationResult::Success);
  EXPECT_GE(ticks, 3000);  // the first server had the first attempt's whole time-out
  // This bound places the answer in the first attempt. That attempt is over by about 6000 ticks,
  // and in the next one the closed server alone would use 15000 more, about 21000 in all.
  EXPECT_LT(ticks, 3000 + 15000);
}

TEST_F(TimeValidatorTest, SilentServersTimeOutOnceForEveryCallerInOrderSkippingTheCancelled) {
  Responder first(Silent()), second(Silent());
  Configure({first.Address(), second.Address()});
  validator->TimeValidation(Record("a"));
  auto cancelled = validator->TimeValidation(Record("b"));
  validator->TimeValidation(Record("c"));
  // Remove() and StopCoroutine() both cancel a queued caller; here they are used on the same
  // handle in turn.
  cancelled->Remove();
  StopCoroutine(cancelled);  // cancelling twice does nothing
  StopCoroutine(nullptr);
  // The whole run takes 186000 ticks, which is 744 frames at 250 each and fits in the 1000
  // allowed. At the default 16 it would need 11625.
  RunUntilAnswered(250, 1000);
  EXPECT_EQ(calls, (std::vector<std::string>{"a TimeOut", "c TimeOut"}));
  EXPECT_EQ(validator->state(), TimeValidateState::Failed);
  // Three attempts, each asking both servers once.
  EXPECT_EQ(first.Requests(), 3);
  EXPECT_EQ(second.Requests(), 3);
  // Each attempt gives both servers its time-out, and the time-out grows fivefold: 2 * (3000 +
  // 15000 + 75000) = 186000 ticks.
  EXPECT_GE(ticks, 2 * (3000 + 15000 + 75000));
  // Known now: answered before TimeValidation returns, and no handle.
  EXPECT_EQ(validator->TimeValidation(Record("late")), nullptr);
  EXPECT_EQ(calls.back(), "late TimeOut");
}

TEST_F(TimeValidatorTest, WithoutReachabilityItIsOffLineWithoutARequestAndQueuedCallersWait) {
  Responder server(Honest());
  Configure({server.Address(), server.Address()});
  validator->TimeValidation(Record("queued"));
  // The first request goes out on the exchange's own thread: let it reach the server before counting, or a busy
  // machine counts it after the pause and takes it for a request made while unreachable.
  for (int i = 0; i < 500 && server.Requests() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_GE(server.Requests(), 1);
  PlayerLoop::SendApplicationPause(true);
  // Changed while paused, so that the resume is the first to see it.
  Reachability::Set(NetworkReachability::NotReachable);
  // Taken after the pause has closed the running request, so any later rise would be a request
  // made while unreachable.
  const int before = server.Requests();
  PlayerLoop::SendApplicationPause(false);
  // No frame has run since the resume: the offline result is set within the resume call itself.
  EXPECT_EQ(validator->result(), TimeValidationResult::OffLine);
  EXPECT_EQ(validator->state(), TimeValidateState::Failed);
  for (int i = 0; i < 10; ++i) PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(server.Requests(), before);
  // The caller that queued before stays queued until a validation ends.
  EXPECT_TRUE(std::find(calls.begin(), calls.end(), "queued OffLine") == calls.end());
  // The outcome is known, so a new caller is answered at once and gets no handle, while the older
  // one still waits.
  EXPECT_EQ(validator->TimeValidation(Record("now")), nullptr);
  EXPECT_EQ(calls.back(), "now OffLine");
}

TEST_F(TimeValidatorTest, APauseClosesTheRunningRequestAndCallersQueueUntilTheResumedCheckEnds) {
  Responder server(Honest());
  Configure({server.Address(), server.Address()});
  RunUntilAnswered();
  ASSERT_EQ(validator->result(), TimeValidationResult::Success);
  PlayerLoop::SendApplicationPause(true);
  // A handle comes back although the last result was a success: the pause has made that result
  // void, and the caller must wait for a new check.
  EXPECT_NE(validator->TimeValidation(Record("paused")), nullptr);
  for (int i = 0; i < 5; ++i) PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_TRUE(calls.empty());  // nothing answers while paused
  PlayerLoop::SendApplicationPause(false);
  // The resume has started a new validation, so there is something to wait for again.
  RunUntilAnswered();
  EXPECT_EQ(calls, std::vector<std::string>{"paused Success"});
}

TEST_F(TimeValidatorTest, ASecondGetNetworkTimeWhileOneRunsDoesNothing) {
  // A silent server keeps the first request running while the second is tried.
  Responder server(Silent());
  auto request = std::make_shared<NtpRequest>(std::vector<SntpServer>{server.Address(), server.Address()},
                                              [this] { return ticks; });
  EXPECT_TRUE(request->GetNetworkTime(
      *validator, [](std::int64_t) {}, [] {}, 3000));
  EXPECT_FALSE(request->GetNetworkTime(
      *validator, [](std::int64_t) {}, [] {}, 9000));
  // The refused call must not leave its 9000 behind, or the running request would wait longer than
  // it was asked to.
  EXPECT_EQ(request->timeout(), 3000);
  // Nothing will answer this request, so it is closed here, before the server and the fixture it
  // refers to are gone.
  request->CloseRequest();
}

TEST_F(TimeValidatorTest, AFixedAnswerDelayTakesTheAnswerOnThatTickAndNotBefore) {
  Responder server(Honest());
  TimeValidator::Config config;
  config.servers = {server.Address(), server.Address()};
  config.ticks = [this] { return ticks; };
  config.fixedAnswerDelay = 500;
  validator->Configure(std::move(config));
  // 30 * 16 = 480 ticks, 20 short of the delay of 500. The sleeps add up to at least 60 ms of real
  // time, enough for the local reply to come in.
  for (int i = 0; i < 30; ++i) {  // 480 ticks: the answer is there but not taken
    ticks += 16;
    PlayerLoop::StepFrame(1.0 / 60);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(validator->state(), TimeValidateState::Requesting);
  // 480 + 20 = 500, exactly the delay: the answer has to be taken on this tick, not on the one
  // after.
  ticks += 20;
  PlayerLoop::StepFrame(1.0 / 60);
  EXPECT_EQ(validator->state(), TimeValidateState::Succeeded);
}

}  // namespace
