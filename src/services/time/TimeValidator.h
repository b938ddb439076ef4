#pragma once
// The clock check that time-based rewards ask first: a service singleton on the persistent object. It compares
// the device clock with network time when it is created and on every resume, keeps the outcome until the next
// pause, and answers every caller at once when the outcome is known, else when the running validation ends
// (callers queue meanwhile and may take their callback back through the handle).
//
// A validation: no network reachability gives OffLine without a request; otherwise up to three SNTP attempts
// (3000, 15000, 75000 ms per server, two servers each); an answer within boundaryMinutes of the device clock is
// Success, outside it one of the two clock-shift results; no answer at all is TimeOut.
//
// The servers come from the config file (Settings::NtpServersSetting); without them the validator runs the local
// stand-in (platform::SntpStandIn) and asks it twice.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/time/TimeValidationResult.h"
#include "platform/scene/Routine.h"
#include "platform/services/SntpExchange.h"
#include "platform/services/SntpStandIn.h"

namespace qv {

class NtpRequest;

enum class TimeValidateState : int { Requesting = 0, Succeeded = 1, Failed = 2 };

// A queued callback; Remove() takes it back (once; a second call does nothing).
class TimeValidateCoroutine {
 public:
  explicit TimeValidateCoroutine(std::function<void()> removeAction) : removeAction_(std::move(removeAction)) {}
  void Remove() {
    if (auto action = std::exchange(removeAction_, nullptr)) action();
  }

 private:
  std::function<void()> removeAction_;
};

// Cancels a caller's handle; nothing for an empty one.
inline void StopCoroutine(const std::shared_ptr<TimeValidateCoroutine>& handle) {
  if (handle) handle->Remove();
}

class TimeValidator : public SceneSingleton<TimeValidator> {
 public:
  // The per-server time-outs of the three attempts, in milliseconds.
  static constexpr std::array<int, 3> kAttemptTimeouts{3000, 15000, 75000};

  // Where the answers come from and which clocks judge them.
  struct Config {
    std::vector<platform::SntpServer> servers;  // empty: the local stand-in, asked twice
    std::function<std::int64_t()> ticks;        // millisecond tick count; empty: real time since start-up
    std::function<std::int64_t()> deviceNow;    // packed UTC; empty: PackedDateTime::Now
    std::optional<int> fixedAnswerDelay;        // replayed runs: answers taken this many ticks into each wait
  };

  float boundaryMinutes = 5;

  ~TimeValidator() override;
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnDestroy() override;

  // Replaces the configuration and validates anew.
  void Configure(Config config);
  // Takes answers `delay` ticks into each wait (a run on a virtual clock, so that it replays); a validation
  // still running starts again under it.
  void SetFixedAnswerDelay(std::optional<int> delay);

  void BeginTimeValidation();
  // A scripted answer (for tests): HoldAnswer stops the running validation and lets every caller wait, for ever
  // unless Answer comes; Answer ends the wait with `result` for the waiting callers and for every later one, until
  // the next validation (a resume, BeginTimeValidation or Configure).
  void HoldAnswer();
  void Answer(TimeValidationResult result);
  // Callers waiting for the running validation's outcome.
  std::size_t WaitingCount() const { return callbackList_.size(); }
  // Calls back at once (and returns null) when the outcome is known; otherwise queues the callback.
  std::shared_ptr<TimeValidateCoroutine> TimeValidation(std::function<void(TimeValidationResult)> callback);

  TimeValidateState state() const { return state_; }
  TimeValidationResult result() const { return result_; }
  // The outcome for network time `network` against device time `device` (both packed UTC).
  static TimeValidationResult Evaluate(std::int64_t network, std::int64_t device, float boundaryMinutes);
  // The stand-in's address while it runs.
  std::optional<platform::SntpServer> StandInAddress() const;

 private:
  struct Waiting {
    int id;
    std::function<void(TimeValidationResult)> callback;
  };
  void StopValidation();
  void Finish(TimeValidationResult result);
  std::vector<platform::SntpServer> Servers();
  std::int64_t DeviceNow() const;

  TimeValidateState state_ = TimeValidateState::Requesting;
  TimeValidationResult result_ = TimeValidationResult::Success;
  std::vector<Waiting> callbackList_;
  int nextId_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
  Config config_;
  platform::RoutineHandle validation_;
  platform::RoutineHandle polling_;  // the running request's polling routine
  std::shared_ptr<NtpRequest> request_;
  std::unique_ptr<platform::SntpStandIn> standIn_;
  long long deviceOffsetSeconds_ = 0;
  long long standInOffsetSeconds_ = 0;
};

}  // namespace qv
