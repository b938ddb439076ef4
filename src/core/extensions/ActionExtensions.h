#pragma once
// The shared do-nothing callbacks: passed wherever a callback is required and the caller has none.

#include <functional>

namespace qv {

struct ActionExtensions {
  static inline const std::function<void()> EmptyAction = [] {};
  static inline const std::function<void(float)> EmptyActionFloat = [](float) {};
  static inline const std::function<void(bool)> EmptyActionBool = [](bool) {};
};

}  // namespace qv
