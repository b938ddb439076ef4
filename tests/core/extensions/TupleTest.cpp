/*
 * Checks the tuple type on its text, its hash, its equality and its unpacking. The expected hashes
 * are written out as numbers and sums, so they pin the exact formula and not merely that equal
 * tuples agree. The tests share the Row helper type but no state, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_set>

#include "core/extensions/Tuple.h"
#include "core/numbers/InfiniteFloat.h"

using qv::Tuple;

namespace {

struct Row {
  int id;
  std::string ToString() const { return "Row" + std::to_string(id); }
};

TEST(Tuple, HashAndText) {
  EXPECT_EQ(Tuple<>::Create(3, 4).ToString(), "Tuple(3, 4)");
  // The hash starts at 17 and becomes hash * 23 + item for each item: 17 * 23 + 3 = 394, then 394
  // * 23 + 4 = 9066.
  EXPECT_EQ(Tuple<>::Create(3, 4).GetHashCode(), 9066);
  EXPECT_EQ(Tuple<>::Create(1, 2, 3).GetHashCode(), 207417);
  EXPECT_EQ(Tuple<>::Create(1, 2, 3, 4).GetHashCode(), 4757297 + 12167 + 1058 + 69 + 4);
  EXPECT_EQ(Tuple<>::Create(true, false).GetHashCode(), 8993 + 23);
  EXPECT_EQ(Tuple<>::Create(std::string("a"), 1.5f).ToString(), "Tuple(a, 1.5)");
  EXPECT_EQ(Tuple<>::Create(static_cast<Row*>(nullptr), true).ToString(), "Tuple(, True)");
  // Wraps in 32-bit signed arithmetic.
  EXPECT_EQ(Tuple<>::Create(2147483647, 2147483647).GetHashCode(),
            static_cast<std::int32_t>(8993u + 23u * 2147483647u + 2147483647u));
  std::unordered_set<Tuple<int, int>> set{Tuple<>::Create(1, 2), Tuple<>::Create(1, 2)};
  EXPECT_EQ(set.size(), 1u);
}

TEST(Tuple, EqualityWithEmptyAndOtherKinds) {
  Row a{1};
  Row* none = nullptr;
  EXPECT_EQ(Tuple<>::Create(none, 2), Tuple<>::Create(none, 2));
  EXPECT_NE(Tuple<>::Create(none, 2), Tuple<>::Create(&a, 2));
  EXPECT_NE(Tuple<>::Create(&a, 2), Tuple<>::Create(none, 2));
  EXPECT_FALSE(Tuple<>::Create(1, 2).Equals(nullptr));
  EXPECT_FALSE(Tuple<>::Create(1, 2).Equals(Tuple<>::Create(1, 2, 3)));
  // The item types count too: int and long items differ although the numbers are equal.
  EXPECT_FALSE(Tuple<>::Create(1, 2).Equals(Tuple<>::Create(1L, 2L)));
  EXPECT_TRUE(Tuple<>::Create(1, 2).Equals(Tuple<>::Create(1, 2)));
  // A null item hashes as 0, so 17 * 23 * 23 = 8993 remains, plus the 5.
  EXPECT_EQ(Tuple<>::Create(none, 5).GetHashCode(), 8993 + 5);

  // A formula-cache entry: huge numbers compare their mantissa and index.
  using Entry = Tuple<std::string, qv::InfiniteFloat>;
  const Entry entry = Tuple<>::Create(std::string("k"), qv::InfiniteFloat(1.5f, 3));
  EXPECT_EQ(entry, Tuple<>::Create(std::string("k"), qv::InfiniteFloat(1.5f, 3)));
  EXPECT_NE(entry, Tuple<>::Create(std::string("k"), qv::InfiniteFloat(1.5f, 6)));
  EXPECT_NE(entry, Tuple<>::Create(std::string("j"), qv::InfiniteFloat(1.5f, 3)));
  EXPECT_EQ(entry.GetHashCode(), Tuple<>::Create(std::string("k"), qv::InfiniteFloat(1.5f, 3)).GetHashCode());
}

TEST(Tuple, Unpack) {
  auto t = Tuple<>::Create(1, std::string("x"), true);
  int a = 0;
  std::string b;
  bool c = false;
  Tuple<>::Unpack(t, a, b, c);
  EXPECT_EQ(a, 1);
  EXPECT_EQ(b, "x");
  EXPECT_TRUE(c);
  int calls = 0;
  t.Unpack([&](int x, const std::string& y, bool z) {
    ++calls;
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, "x");
    EXPECT_TRUE(z);
  });
  // Without the count, an Unpack that never ran the callback would pass, as the checks sit inside
  // it.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(t.Item3(), true);
}

}  // namespace
