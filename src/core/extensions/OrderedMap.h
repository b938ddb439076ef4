#pragma once
// A map that walks its entries in the order they were added. The save record's maps are stored as arrays in
// iteration order, so that order has to be stable and predictable: insertion order, kept across removals.

#include <cstddef>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qv {

template <class K, class V>
class OrderedMap {
 public:
  using value_type = std::pair<K, V>;
  using const_iterator = typename std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) Add(key, value);
  }

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  void clear() {
    entries_.clear();
    index_.clear();
  }
  void reserve(std::size_t count) {
    entries_.reserve(count);
    index_.reserve(count);
  }

  bool Contains(const K& key) const { return index_.find(key) != index_.end(); }
  bool contains(const K& key) const { return Contains(key); }  // the standard maps' spelling, for generic code

  // Adds a new entry at the end; a key that is already present is an error.
  void Add(const K& key, V value) {
    if (!index_.emplace(key, entries_.size()).second) {
      throw std::invalid_argument("an entry with the same key already exists: " + KeyText(key));
    }
    entries_.emplace_back(key, std::move(value));
  }

  // Replaces the value of a present key in place, or adds the entry at the end.
  void Set(const K& key, V value) {
    if (V* found = Find(key)) {
      *found = std::move(value);
    } else {
      Add(key, std::move(value));
    }
  }

  // The value of a key, default-constructed and added at the end when absent.
  V& operator[](const K& key) {
    if (V* found = Find(key)) return *found;
    Add(key, V{});
    return entries_.back().second;
  }

  V* Find(const K& key) {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }
  const V* Find(const K& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
  }

  // The value of a present key; an absent key is an error.
  const V& at(const K& key) const {
    if (const V* found = Find(key)) return *found;
    throw std::out_of_range("the key is not present: " + KeyText(key));
  }
  V& at(const K& key) {
    if (V* found = Find(key)) return *found;
    throw std::out_of_range("the key is not present: " + KeyText(key));
  }

  // Removes a key; the entries after it keep their order. True when the key was present.
  bool Remove(const K& key) {
    auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < entries_.size(); ++i) index_[entries_[i].first] = i;
    return true;
  }

  const_iterator begin() const { return entries_.begin(); }
  const_iterator end() const { return entries_.end(); }
  const std::vector<value_type>& Entries() const { return entries_; }

  // Equal when both hold the same entries in the same order.
  bool operator==(const OrderedMap& other) const { return entries_ == other.entries_; }

 private:
  static std::string KeyText(const K& key) {
    if constexpr (std::is_arithmetic_v<K>) {
      return std::to_string(key);
    } else {
      return "(key)";
    }
  }

  std::vector<value_type> entries_;
  std::unordered_map<K, std::size_t> index_;
};

}  // namespace qv
