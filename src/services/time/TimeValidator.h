#pragma once
// The clock check that time-based rewards ask first: a service singleton on the persistent object.
//
// For now it trusts the device clock: a validation answers `Success` on the frame after it began, with no
// network time asked. The network-time comparison replaces this answer on the same interface: callers queue a
// callback with TimeValidation (answered at once when the outcome is known, else when it arrives) and may take
// it back through the handle.

#include <functional>
#include <memory>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/time/TimeValidationResult.h"

namespace qv {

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

class TimeValidator : public SceneSingleton<TimeValidator> {
 public:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

  void BeginTimeValidation();
  // Calls back at once (and returns null) when the outcome is known; otherwise queues the callback.
  std::shared_ptr<TimeValidateCoroutine> TimeValidation(std::function<void(TimeValidationResult)> callback);

  TimeValidateState state() const { return state_; }
  TimeValidationResult result() const { return result_; }

 private:
  struct Waiting {
    int id;
    std::function<void(TimeValidationResult)> callback;
  };
  void Finish(TimeValidationResult result);

  TimeValidateState state_ = TimeValidateState::Requesting;
  TimeValidationResult result_ = TimeValidationResult::Success;
  bool requestRunning_ = false;
  std::vector<Waiting> callbackList_;
  int nextId_ = 1;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace qv
