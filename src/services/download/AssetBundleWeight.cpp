/*
 * Scales a byte count to a readable number with its unit and formats it, alone or as progress.
 */
#include "services/download/AssetBundleWeight.h"

#include "platform/io/Format.h"

namespace qv {

AssetBundleWeight AssetBundleWeight::FromBytes(std::uint64_t bytes) {
  AssetBundleWeight weight;
  weight.value = static_cast<float>(bytes);
  int steps = 0;
  // 1023 bytes stay "byte", 1536 become 1.5 KB. The step limit also keeps the index into `Units`
  // in range.
  while (weight.value >= 1024.0f && steps < MaxSteps) {
    weight.value /= 1024.0f;
    ++steps;
  }
  weight.unit = Units[steps];
  return weight;
}

std::string AssetBundleWeight::SizeText() const { return platform::Format("{0:f1} {1}", value, unit); }

// Both numbers share the unit of the whole: a quarter of 10 MB reads "2.5 / 10.0 MB".
std::string AssetBundleWeight::ProgressText(float progress) const {
  return platform::Format("{0:f1} / {1:f1} {2}", value * progress, value, unit);
}

}  // namespace qv
