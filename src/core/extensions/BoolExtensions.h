#pragma once
// Flags as numbers.

namespace qv {

struct BoolExtensions {
  static constexpr int ToInt(bool b) { return b ? 1 : 0; }
};

}  // namespace qv
