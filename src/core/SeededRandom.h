#pragma once
// A small seedable generator (xoshiro128**, seeded through splitmix64): the same seed gives the same draws on
// every machine and standard library.

#include <chrono>
#include <cstdint>

namespace qv {

class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) {
    for (auto& word : state_) {
      seed += 0x9E3779B97F4A7C15ull;
      std::uint64_t z = seed;
      z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
      z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
      word = static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }
  }
  // Seeded from the clock, for draws that need not repeat.
  static SeededRandom FromClock() {
    return SeededRandom(static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
  }

  std::uint32_t NextUInt() {
    const std::uint32_t result = Rotl(state_[1] * 5u, 7) * 9u;
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = Rotl(state_[3], 11);
    return result;
  }
  // Uniform in [0, exclusiveMax); 0 when exclusiveMax <= 0.
  int NextInt(int exclusiveMax) {
    if (exclusiveMax <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(NextUInt()) * static_cast<std::uint64_t>(exclusiveMax)) >> 32);
  }
  // Uniform in [0, 1).
  double NextDouble() {
    const std::uint64_t high = NextUInt() >> 5, low = NextUInt() >> 6;  // 27 + 26 = 53 bits
    return static_cast<double>((high << 26) | low) * (1.0 / 9007199254740992.0);
  }

 private:
  static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
  std::uint32_t state_[4]{};
};

}  // namespace qv
