#pragma once
// ChooseData, the base of rows drawn by weight, and the weighted draw over such rows.

#include <algorithm>
#include <concepts>
#include <iterator>
#include <memory>
#include <optional>
#include <ranges>
#include <type_traits>
#include <vector>

#include "core/masterdata/JsonFields.h"
#include "core/masterdata/MasterRow.h"
#include "platform/math/Random.h"

namespace qv {

struct ChooseData : MasterRow {
  float ratio = 0.0f;  // the row's weight; weights are relative and need not sum to anything

  static const FieldTable<ChooseData>& Fields() {
    static const FieldTable<ChooseData> table{{"ratio", &ChooseData::ratio}};
    return table;
  }

 protected:
  ChooseData() = default;
};

// RandomChooseRatio: the weighted draw over rows (the collection helpers of CollectionExtensions.h draw uniformly).

namespace choose_detail {
// A weighted row: anything with a float `ratio` (ChooseData rows, and the fixed tables of the same shape).
template <class E>
concept WeightedRow = requires(const E& e) {
  { e.ratio } -> std::convertible_to<float>;
};
// Rows may be held by value or by (smart) pointer.
template <class E>
float RatioOf(const E& element) {
  if constexpr (WeightedRow<E>) {
    return element.ratio;
  } else {
    return (*element).ratio;
  }
}
}  // namespace choose_detail

// Index of one row drawn by weight: the first row whose running sum of weights exceeds total × r (single
// precision throughout). Rows of weight 0 are never chosen. Empty for an empty sequence or a total of 0. When
// rounding leaves the last running sum at or below the threshold, the last row of positive weight is chosen.
template <std::ranges::forward_range Rows>
std::optional<std::size_t> RandomChooseRatioIndex(const Rows& rows, platform::RandomSource& random) {
  float total = 0.0f;
  for (const auto& row : rows) total += choose_detail::RatioOf(row);
  const float r = static_cast<float>(random.NextDouble());
  const float threshold = total * r;
  float sum = 0.0f;
  std::optional<std::size_t> lastPositive;
  std::size_t index = 0;
  for (const auto& row : rows) {
    const float ratio = choose_detail::RatioOf(row);
    sum += ratio;
    if (sum > threshold) return index;
    if (ratio > 0.0f) lastPositive = index;
    ++index;
  }
  return lastPositive;
}

// One row drawn by weight (see RandomChooseRatioIndex); empty when nothing can be drawn.
template <std::ranges::forward_range Rows>
std::optional<std::ranges::range_value_t<Rows>> RandomChooseRatio(const Rows& rows, platform::RandomSource& random) {
  const auto index = RandomChooseRatioIndex(rows, random);
  if (!index) return std::nullopt;
  return *std::next(std::ranges::begin(rows), static_cast<std::ptrdiff_t>(*index));
}

template <std::ranges::forward_range Rows>
std::optional<std::ranges::range_value_t<Rows>> RandomChooseRatio(const Rows& rows) {
  auto random = platform::MakeClockSeededRandom();
  return RandomChooseRatio(rows, *random);
}

// `count` distinct rows by repeated weighted draws, in drawing order; each drawn row is removed from the rows
// left at its first occurrence (rows held by pointer compare by identity). A list of fewer than `count` rows comes back
// unchanged. When the rows left all weigh 0 the draw stops early, so fewer than `count` rows may come back.
template <class T>
std::vector<T> RandomChooseRatio(const std::vector<T>& list, int count, platform::RandomSource& random) {
  if (static_cast<int>(list.size()) < count) return list;
  std::vector<T> left = list;
  std::vector<T> result;
  for (int i = 0; i < count; ++i) {
    const auto index = RandomChooseRatioIndex(left, random);
    if (!index) break;
    result.push_back(left[*index]);
    // The drawn row leaves the copy at its first occurrence (a row listed twice keeps its later place).
    auto drawn = left.begin() + static_cast<std::ptrdiff_t>(*index);
    if constexpr (std::equality_comparable<T>) drawn = std::find(left.begin(), left.end(), *drawn);
    left.erase(drawn);
  }
  return result;
}

template <class T>
std::vector<T> RandomChooseRatio(const std::vector<T>& list, int count) {
  auto random = platform::MakeClockSeededRandom();
  return RandomChooseRatio(list, count, *random);
}

}  // namespace qv
