#pragma once
// Small container helpers: uniform draws, shuffle, front/back, head insertion into a queue, lookups
// with a default.

#include <deque>
#include <map>
#include <memory>
#include <queue>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "platform/math/Random.h"

namespace qv {

struct ListExtensions {
  // The element at a uniform index; an empty list throws std::out_of_range.
  template <class T>
  static const T& RandomChoose(const std::vector<T>& list, platform::RandomSource& random) {
    if (list.empty()) throw std::out_of_range("RandomChoose on an empty list");
    return list[static_cast<std::size_t>(random.Next(static_cast<int>(list.size())))];
  }
  template <class T>
  static const T& RandomChoose(const std::vector<T>& list) {
    auto random = platform::MakeClockSeededRandom();
    return RandomChoose(list, *random);
  }
  // The same seed and list always give the same element.
  template <class T>
  static const T& RandomChoose(const std::vector<T>& list, int seed) {
    platform::Xoshiro256 random(static_cast<std::uint64_t>(static_cast<std::int64_t>(seed)));
    return RandomChoose(list, random);
  }
  // In place, from the end; lists of 0 or 1 element use no draw.
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list, platform::RandomSource& random) {
    int n = static_cast<int>(list.size());
    while (n > 1) {
      int k = random.Next(n);
      --n;
      std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n)]);
    }
    return list;
  }
  template <class T>
  static std::vector<T>& Shuffle(std::vector<T>& list) {
    auto random = platform::MakeClockSeededRandom();
    return Shuffle(list, *random);
  }
  template <class T>
  static T& Back(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Back on an empty list");
    return list.back();
  }
  template <class T>
  static T& Front(std::vector<T>& list) {
    if (list.empty()) throw std::out_of_range("Front on an empty list");
    return list.front();
  }
  template <class T>
  static bool Empty(const std::vector<T>& list) {
    return list.empty();
  }
};

struct ArrayExtensions {
  // Uniform over the array from the engine's shared random source (or the given generator).
  template <class Array>
  static const auto& RandomChoose(const Array& array) {
    if (std::size(array) == 0) throw std::out_of_range("RandomChoose on an empty array");
    return array[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(std::size(array))))];
  }
  template <class Array>
  static const auto& RandomChoose(const Array& array, platform::RandomSource& random) {
    if (std::size(array) == 0) throw std::out_of_range("RandomChoose on an empty array");
    return array[static_cast<std::size_t>(random.Next(static_cast<int>(std::size(array))))];
  }
};

struct QueueExtensions {
  // The item becomes the head; the others keep their order behind it.
  template <class T, class C>
  static void EnqueueEnd(std::queue<T, C>& queue, T item) {
    std::size_t count = queue.size();
    queue.push(std::move(item));
    for (std::size_t i = 0; i < count; ++i) {
      T head = std::move(queue.front());
      queue.pop();
      queue.push(std::move(head));
    }
  }
};

struct DictionaryExtensions {
  // The key's value, or the default; the map is not changed.
  template <class Map, class K, class V>
  static typename Map::mapped_type GetOrDefault(const Map& map, const K& key, const V& defaultValue) {
    auto it = map.find(key);
    return it != map.end() ? it->second : static_cast<typename Map::mapped_type>(defaultValue);
  }
};

}  // namespace qv
