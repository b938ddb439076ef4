#pragma once
// The powers of one fixed huge number, remembered as they are computed. InfiniteFloat::Pow(n) multiplies the
// base n times in turn, so the n-th power is the (n − 1)-th power times the base: keeping that running product
// gives the very same numbers, bit for bit, without walking the whole chain again on every call. The stage
// formulas raise a handful of fixed growth factors to powers of up to a few thousand on every spawn and award,
// which is what this spares.
//
// Main thread only, like the rest of the rules. At most MaxKept powers are kept; higher ones continue the
// product from the last kept power.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "core/numbers/InfiniteFloat.h"

namespace qv::GameLogic {

class PowerTable {
 public:
  static constexpr int MaxKept = 1 << 14;

  // The powers of the float base taken at power index 0.
  explicit PowerTable(float base) : base_(InfiniteFloat::CreateInstance(base, 0)) {
    powers_.push_back(InfiniteFloat::One());
  }

  // Exactly base.Pow(p), for every p.
  InfiniteFloat Pow(int p) {
    if (p < 0) return 1.0f / Positive(-static_cast<long long>(p));
    return Positive(p);
  }

 private:
  InfiniteFloat Positive(long long p) {
    if (p == 0) return InfiniteFloat::One();
    if (powers_.size() == 1) powers_.push_back(base_.Pow(1));
    const long long kept = std::min<long long>(p, MaxKept);
    while (static_cast<long long>(powers_.size()) <= kept) powers_.push_back(powers_.back() * base_);
    InfiniteFloat r = powers_[static_cast<std::size_t>(kept)];
    for (long long k = kept; k < p; ++k) r = r * base_;
    return r;
  }

  InfiniteFloat base_;
  std::vector<InfiniteFloat> powers_;  // powers_[k] is the k-th power; [0] is One
};

}  // namespace qv::GameLogic
