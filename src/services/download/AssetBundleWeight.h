#pragma once
// The size of a download as the player reads it: bytes scaled by 1024 at most twice, so the unit is "byte", "KB"
// or "MB" (a larger download shows thousands of MB; there is no larger unit).

#include <array>
#include <cstdint>
#include <string>

namespace qv {

struct AssetBundleWeight {
  static constexpr std::array<const char*, 3> Units{"byte", "KB", "MB"};
  static constexpr int MaxSteps = 2;

  float value = 0;
  std::string unit = Units[0];

  // The bytes in the largest unit that keeps the number at or above 1 (at most MB).
  static AssetBundleWeight FromBytes(std::uint64_t bytes);

  // "{0:f1} {1}": the size alone.
  std::string SizeText() const;
  // "{0:f1} / {1:f1} {2}": the part of it fetched so far at `progress` (0 to 1), and the whole.
  std::string ProgressText(float progress) const;
};

}  // namespace qv
