/*
 * Draws uniform random numbers and holds the engine's shared generator. RandomSource turns the raw
 * 64-bit words of NextUInt64 into doubles, floats and bounded integers, so a derived generator has
 * to supply only those words. The functions in Random draw from one shared source, which InitState
 * or SetShared replaces. InitState also sets up a second generator, from which
 * MakeClockSeededRandom then takes its seeds in place of the clock.
 */
#include "platform/math/Random.h"

#include <chrono>

namespace qv::platform {

// The top 53 bits fill a double's mantissa exactly, so the largest result is 1 - 2^-53 and 1 is
// not reached.
double RandomSource::NextDouble() { return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53; }

int RandomSource::Next(int maxExclusive) {
  if (maxExclusive <= 0) return 0;
  // Lemire's multiply-and-reject: unbiased.
  std::uint64_t range = static_cast<std::uint64_t>(maxExclusive);
  std::uint64_t x = NextUInt64() >> 32;
  std::uint64_t m = x * range;
  std::uint32_t low = static_cast<std::uint32_t>(m);
  if (low < range) {
    // This is 2^32 mod range: for 6 it is 4, so a low word of 0 to 3 is drawn again. It is always
    // below range, so the test above skips the division for most draws.
    std::uint32_t threshold = static_cast<std::uint32_t>(-static_cast<std::uint32_t>(range) % range);
    while (low < threshold) {
      x = NextUInt64() >> 32;
      m = x * range;
      low = static_cast<std::uint32_t>(m);
    }
  }
  return static_cast<int>(m >> 32);
}

int RandomSource::Next(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  auto span = static_cast<std::int64_t>(maxExclusive) - minInclusive;
  // A span beyond int, such as -2000000000 to 2000000000, would not survive the cast below, so it
  // is scaled from a double.
  if (span > 0x7fffffff) return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextDouble() * span));
  return minInclusive + Next(static_cast<int>(span));
}

float RandomSource::NextFloatInclusive() {
  // Both 24-bit numbers are exact in a float, so the largest draw divides to exactly 1.
  return static_cast<float>(NextUInt64() >> 40) / static_cast<float>((1u << 24) - 1);
}

namespace {
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ull);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
  return z ^ (z >> 31);
}
// k must stay within 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

Xoshiro256::Xoshiro256(std::uint64_t seed) { Seed(seed); }

void Xoshiro256::Seed(std::uint64_t seed) {
  // SplitMix advances seed on each pass and maps different inputs to different outputs, so at most
  // one word is zero. An all-zero state would yield zeros forever.
  for (auto& s : s_) s = SplitMix(seed);
}

std::uint64_t Xoshiro256::NextUInt64() {
  std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  // Taken before s_[1] changes below.
  std::uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

namespace {
// Set once the run is seeded: then the generators that would take the clock take their seeds from here instead,
// so a seeded run repeats as a whole.
std::unique_ptr<Xoshiro256>& RunSeeds() {
  static std::unique_ptr<Xoshiro256> seeds;
  return seeds;
}
}  // namespace

std::unique_ptr<RandomSource> MakeClockSeededRandom() {
  if (auto& seeds = RunSeeds()) return std::make_unique<Xoshiro256>(seeds->NextUInt64());
  auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  static std::uint64_t salt = 0;
  // The growing salt gives two calls within one clock tick different seeds.
  return std::make_unique<Xoshiro256>(static_cast<std::uint64_t>(now) ^ (++salt * 0x9e3779b97f4a7c15ull));
}

namespace Random {
namespace {
std::unique_ptr<RandomSource>& Slot() {
  static std::unique_ptr<RandomSource> source = std::make_unique<Xoshiro256>();
  return source;
}
}  // namespace

RandomSource& Shared() { return *Slot(); }
void SetShared(std::unique_ptr<RandomSource> source) {
  // The old source is destroyed here, so a reference from Shared() must not be kept across this
  // call or InitState.
  Slot() = source ? std::move(source) : std::make_unique<Xoshiro256>();
}
void InitState(std::uint64_t seed) {
  Slot() = std::make_unique<Xoshiro256>(seed);
  // The XOR keeps this stream apart from the shared source, which starts from the bare seed.
  RunSeeds() = std::make_unique<Xoshiro256>(seed ^ 0x636c6f636b736565ull);
}
float Range(float minInclusive, float maxInclusive) {
  return minInclusive + (maxInclusive - minInclusive) * Shared().NextFloatInclusive();
}
int Range(int minInclusive, int maxExclusive) { return Shared().Next(minInclusive, maxExclusive); }
float value() { return Shared().NextFloatInclusive(); }
}  // namespace Random

}  // namespace qv::platform
