#pragma once
// Randomness: our own seedable generator (xoshiro256**, seeded through splitmix64), so seeded draws
// repeat on every machine, and the engine's shared random source built on it.

#include <cstdint>
#include <memory>

namespace qv::platform {

// A uniform generator. Tests derive from it to script the draws.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual std::uint64_t NextUInt64() = 0;
  // Uniform in [0, 1).
  virtual double NextDouble();
  // Uniform in [0, maxExclusive); 0 when maxExclusive ≤ 0.
  virtual int Next(int maxExclusive);
  // Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Next(int minInclusive, int maxExclusive);
  // Uniform in [0, 1] (both ends included), single precision.
  virtual float NextFloatInclusive();
};

class Xoshiro256 final : public RandomSource {
 public:
  explicit Xoshiro256(std::uint64_t seed = 0x5eed);
  void Seed(std::uint64_t seed);
  std::uint64_t NextUInt64() override;

 private:
  std::uint64_t s_[4];
};

// A generator seeded from the clock (for draws that need not repeat); once the run is seeded (Random::InitState),
// seeded from the run's seed instead.
std::unique_ptr<RandomSource> MakeClockSeededRandom();

// The engine's shared random source.
namespace Random {
RandomSource& Shared();
// Replaces the shared source (null: a fresh generator with the default seed).
void SetShared(std::unique_ptr<RandomSource> source);
// Seeds the shared source, and from then on the generators that would be seeded from the clock.
void InitState(std::uint64_t seed);
// Uniform in [min, max], both ends included.
float Range(float minInclusive, float maxInclusive);
// Uniform in [min, max); min when max ≤ min.
int Range(int minInclusive, int maxExclusive);
// Uniform in [0, 1], both ends included.
float value();
}  // namespace Random

}  // namespace qv::platform
