#pragma once
// One call into a part of the game that is not built yet. The part fills it when it is built; until then a call
// runs the documented fallback, and the first one writes a log line with the call's name.

#include <functional>
#include <string_view>
#include <utility>

namespace qv {

void LogPendingCall(std::string_view name);

template <class Signature>
class PendingCall;

template <class R, class... Args>
class PendingCall<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  PendingCall(std::string_view name, Function fallback) : name_(name), fallback_(std::move(fallback)) {}

  void Fill(Function call) { call_ = std::move(call); }
  bool IsFilled() const { return static_cast<bool>(call_); }
  std::string_view Name() const { return name_; }

  R operator()(Args... args) const {
    if (call_) return call_(std::forward<Args>(args)...);
    if (!logged_) {
      logged_ = true;
      LogPendingCall(name_);
    }
    return fallback_(std::forward<Args>(args)...);
  }

 private:
  std::string_view name_;
  Function fallback_;
  Function call_;
  mutable bool logged_ = false;
};

}  // namespace qv
