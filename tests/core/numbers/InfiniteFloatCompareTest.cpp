// Ordering of huge numbers by their true value: sign first, then magnitude, zero between the signs.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/numbers/InfiniteFloat.h"

namespace {

using qv::InfiniteFloat;

// The number meant is value times ten to the power of index: H(1.5f, 3) is 1500.
InfiniteFloat H(float value, std::int64_t index = 0) { return InfiniteFloat(value, index); }

// -1: a < b, 0: equal value, 1: a > b.
struct OrderCase {
  std::string name;
  InfiniteFloat a;
  InfiniteFloat b;
  int order;
};

// Takes results the caller has already computed, so one check serves huge and float operands on
// either side. An order of 0 demands false from < and > but true from <= and >=, which exposes an
// operator that disagrees with the rest.
void ExpectOrder(const std::string& name, bool lt, bool le, bool gt, bool ge, int order) {
  EXPECT_EQ(lt, order < 0) << name << " <";
  EXPECT_EQ(le, order <= 0) << name << " <=";
  EXPECT_EQ(gt, order > 0) << name << " >";
  EXPECT_EQ(ge, order >= 0) << name << " >=";
}

TEST(InfiniteFloatCompare, HugeAgainstHugeOrdersByValue) {
  // FromFields keeps its fields as given, while CreateInstance normalises: 999000 at index -1
  // shortens to 999 at index 2, then becomes 99900 at index 0, because a positive index is kept a
  // multiple of three. In the rows 130 places apart, 1e-45 times 10^130 is about 1e85, far above
  // 3.4e38, so the index decides. A zero mantissa is zero at any index, so there the other
  // operand's sign decides.
  const std::vector<OrderCase> cases = {
      {"zero below a half", InfiniteFloat::Zero(), H(0.5f), -1},
      {"zero above minus a half", InfiniteFloat::Zero(), H(-0.5f), 1},
      {"zero equals zero", InfiniteFloat::Zero(), H(0, 30), 0},
      {"-5000 below 1", H(-5000), H(1), -1},
      {"-5000 below -1", H(-5000), H(-1), -1},
      {"-0.001 above -1000", H(-0.001f), H(-1000), 1},
      {"0.5 below 1", H(0.5f), H(1), -1},
      {"0.05 below 0.5", H(0.05f), H(0.5f), -1},
      {"tiny fraction above zero", H(1, -40), InfiniteFloat::Zero(), 1},
      {"tiny negative fraction below zero", H(-1, -40), InfiniteFloat::Zero(), -1},
      {"999 below 1K", H(999), H(1, 3), -1},
      {"1.5M above 999K", H(1.5f, 6), H(999, 3), 1},
      {"same index by mantissa", H(2, 9), H(3, 9), -1},
      {"same number built two ways", H(1) / H(4), H(0.25f), 0},
      {"negative huge numbers: bigger magnitude is smaller", H(-1, 30), H(-1, 27), -1},
      {"1e300 above -1e300", H(1, 300), H(-1, 300), 1},
      {"1000 at index 0 (unnormalised) equals 1 at index 3", InfiniteFloat::FromFields(1000, 0), H(1, 3), 0},
      {"unnormalised 99900 at index 0 above 99.8K", InfiniteFloat::CreateInstance(999000, -1), H(99.8f, 3), 1},
      // Stored fields far apart: the one at the higher index wins unless it is zero.
      {"the smallest mantissa 130 places up above the largest float", InfiniteFloat::FromFields(1e-45f, 130),
       InfiniteFloat::FromFields(3.4e38f, 0), 1},
      {"the smallest negative mantissa 130 places up below the lowest float", InfiniteFloat::FromFields(-1e-45f, 130),
       InfiniteFloat::FromFields(-3.4e38f, 0), -1},
      {"zero stored at a high index below a tiny number far under it", InfiniteFloat::FromFields(0, 300), H(5, -100),
       -1},
      {"zero stored at a high index above a tiny negative number far under it", InfiniteFloat::FromFields(0, 300),
       H(-5, -100), 1},
      {"an infinite mantissa at index 0 above 1e300", InfiniteFloat::FromFields(INFINITY, 0), H(1, 300), 1},
  };
  for (const auto& c : cases) {
    ExpectOrder(c.name, c.a<c.b, c.a <= c.b, c.a> c.b, c.a >= c.b, c.order);
    // Swapping the operands must reverse the order, hence the negated expectation; equal stays 0.
    ExpectOrder(c.name + " (swapped)", c.b<c.a, c.b <= c.a, c.b> c.a, c.b >= c.a, -c.order);
  }
}

struct FloatOrderCase {
  std::string name;
  InfiniteFloat a;
  float f;
  int order;
};

TEST(InfiniteFloatCompare, HugeAgainstFloatOrdersByValueOnBothSides) {
  // The infinity row guards against comparing through a float: 1e300 would overflow to infinity
  // and come out equal, not below.
  const std::vector<FloatOrderCase> cases = {
      {"0.5 above 0", H(0.5f), 0.0f, 1},
      {"zero equals 0", InfiniteFloat::Zero(), 0.0f, 0},
      {"zero above -0.5", InfiniteFloat::Zero(), -0.5f, 1},
      {"zero below 0.5", InfiniteFloat::Zero(), 0.5f, -1},
      {"-5000 below 1", H(-5000), 1.0f, -1},
      {"-5000 above -6000", H(-5000), -6000.0f, 1},
      {"-0.2 below 0 (a share off)", H(-0.2f), 0.0f, -1},
      {"1.5K equals 1500", H(1.5f, 3), 1500.0f, 0},
      {"1e60 above the largest float", H(1, 60), 3.0e38f, 1},
      {"-1e60 below the lowest float", H(-1, 60), -3.0e38f, -1},
      {"1e-60 above 0 and below the smallest float", H(1, -60), 1e-45f, -1},
      {"999.99 below 1000", H(999.99f), 1000.0f, -1},
      {"1K above 999.99", H(1, 3), 999.99f, 1},
      {"huge below infinity", H(1, 300), std::numeric_limits<float>::infinity(), -1},
  };
  for (const auto& c : cases) {
    ExpectOrder(c.name, c.a<c.f, c.a <= c.f, c.a> c.f, c.a >= c.f, c.order);
    ExpectOrder(c.name + " (float first)", c.f<c.a, c.f <= c.a, c.f> c.a, c.f >= c.a, -c.order);
  }
}

TEST(InfiniteFloatCompare, StoredNaNIsUnordered) {
  // FromFields is needed to store a NaN, because CreateInstance logs a warning and puts 1 in its
  // place. ExpectOrder doesn't fit here: whatever the order, it expects some operators to be true,
  // while NaN makes them all false.
  const InfiniteFloat nan = InfiniteFloat::FromFields(std::nanf(""), 0);
  EXPECT_FALSE(nan < H(1));
  // An operator >= built as "not <" would wrongly give true here.
  EXPECT_FALSE(nan >= H(1));
  EXPECT_FALSE(nan > 0.0f);
  EXPECT_FALSE(0.0f <= nan);
}

}  // namespace
