#pragma once
// Shared helpers of the formula tests: huge numbers from floats, and a bit-for-bit comparison that names both
// numbers when it fails.

#include <gtest/gtest.h>

#include <string>

#include "core/numbers/InfiniteFloat.h"

namespace qv::testing {

// A float as a huge number at power index 0.
inline InfiniteFloat H(float x) { return InfiniteFloat::CreateInstance(x, 0); }

// The same mantissa and index, not merely close.
inline void ExpectSame(const InfiniteFloat& actual, const InfiniteFloat& expected, const std::string& where) {
  EXPECT_TRUE(actual.Equals(expected)) << where << ": " << actual.Value() << "e" << actual.Index() << " vs "
                                       << expected.Value() << "e" << expected.Index();
}

}  // namespace qv::testing
