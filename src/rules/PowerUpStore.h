#pragma once
// A keyed store of the power-up registry: one entry per executor key ("Costume_12"), kept in the
// order the keys first arrived. Stores hold one entry per active source, so a flat list is the
// fastest container here, and walking it allocates nothing.

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/numbers/InfiniteFloat.h"

namespace qv {

template <class T>
class KeyedStore {
 public:
  using Entry = std::pair<std::string, T>;

  // Sets the entry of the key, replacing an earlier one in place.
  void Set(std::string_view key, const T& value) {
    for (Entry& entry : entries_) {
      if (entry.first == key) {
        entry.second = value;
        return;
      }
    }
    entries_.emplace_back(std::string(key), value);
  }

  // Removes the entry of the key; false when there was none.
  bool Remove(std::string_view key) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
      if (it->first == key) {
        entries_.erase(it);
        return true;
      }
    }
    return false;
  }

  const T* Find(std::string_view key) const {
    for (const Entry& entry : entries_) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }

  void Clear() { entries_.clear(); }
  bool Empty() const { return entries_.empty(); }
  std::size_t Size() const { return entries_.size(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

 private:
  std::vector<Entry> entries_;
};

using HugeStore = KeyedStore<InfiniteFloat>;
using FloatStore = KeyedStore<float>;
using IntStore = KeyedStore<int>;

namespace GameLogic {

// Product of every entry, from One (an empty store gives One).
inline InfiniteFloat CalcMagnification(const HugeStore& store) {
  InfiniteFloat product = InfiniteFloat::One();
  for (const auto& entry : store) product = product * entry.second;
  return product;
}

// Product of every entry, from 1 (an empty store gives 1).
inline float CalcMagnification(const FloatStore& store) {
  float product = 1.0f;
  for (const auto& entry : store) product *= entry.second;
  return product;
}

// Sum of every entry, from Zero.
inline InfiniteFloat CalcSum(const HugeStore& store) {
  InfiniteFloat sum = InfiniteFloat::Zero();
  for (const auto& entry : store) sum = sum + entry.second;
  return sum;
}

// Sum of every entry, from 0.
inline float CalcSum(const FloatStore& store) {
  float sum = 0.0f;
  for (const auto& entry : store) sum += entry.second;
  return sum;
}

// Sum of every entry, from 0 (held at the 32-bit limits rather than wrapping).
inline int CalcSum(const IntStore& store) {
  long long sum = 0;
  for (const auto& entry : store) sum += entry.second;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace GameLogic
}  // namespace qv
