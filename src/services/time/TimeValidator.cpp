#include "services/time/TimeValidator.h"

namespace qv {

void TimeValidator::Awake() {
  if (CheckInstance()) return;
  BeginTimeValidation();
}

void TimeValidator::BeginTimeValidation() {
  state_ = TimeValidateState::Requesting;
  requestRunning_ = true;
}

void TimeValidator::Update() {
  // The device clock is trusted until the network-time comparison is in place.
  if (requestRunning_) Finish(TimeValidationResult::Success);
}

void TimeValidator::OnApplicationPause(bool paused) {
  if (paused) {
    requestRunning_ = false;
    state_ = TimeValidateState::Requesting;
  } else {
    BeginTimeValidation();
  }
}

void TimeValidator::Finish(TimeValidationResult result) {
  requestRunning_ = false;
  result_ = result;
  state_ = result == TimeValidationResult::Success ? TimeValidateState::Succeeded : TimeValidateState::Failed;
  auto waiting = std::move(callbackList_);
  callbackList_.clear();
  for (auto& entry : waiting)
    if (entry.callback) entry.callback(result);
}

std::shared_ptr<TimeValidateCoroutine> TimeValidator::TimeValidation(
    std::function<void(TimeValidationResult)> callback) {
  if (state_ != TimeValidateState::Requesting) {
    if (callback) callback(result_);
    return nullptr;
  }
  const int id = nextId_++;
  callbackList_.push_back({id, std::move(callback)});
  return std::make_shared<TimeValidateCoroutine>([this, id, weak = std::weak_ptr<int>(alive_)] {
    if (weak.expired()) return;
    std::erase_if(callbackList_, [id](const Waiting& w) { return w.id == id; });
  });
}

}  // namespace qv
