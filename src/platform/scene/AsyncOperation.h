#pragma once
// The handle of work that completes on a later frame (scene loads and unloads). Routines can wait on it
// with Yield::Until(operation).

#include <functional>
#include <memory>

namespace qv::platform {

class AsyncOperation {
 public:
  struct State {
    bool isDone = false;
    bool succeeded = false;
    float progress = 0;
    std::function<void()> completed;
  };

  AsyncOperation() = default;
  explicit AsyncOperation(std::shared_ptr<State> state) : state_(std::move(state)) {}

  // An empty handle counts as done.
  bool isDone() const { return !state_ || state_->isDone; }
  // False when the work could not be done (an unknown scene, say).
  bool succeeded() const { return state_ && state_->succeeded; }
  float progress() const { return state_ ? state_->progress : 1.0f; }
  bool IsValid() const { return state_ != nullptr; }
  // Runs when the operation completes successfully (at once when it already has).
  void OnCompleted(std::function<void()> callback);

  const std::shared_ptr<State>& state() const { return state_; }

 private:
  std::shared_ptr<State> state_;
};

}  // namespace qv::platform
