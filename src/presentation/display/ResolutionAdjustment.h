#pragma once
// Measures the frame rate once the game runs and, when it is below 50 frames per second, lowers the rendering
// resolution by a fifth as its scene ends, remembering the lowered rate for later runs ("SavedRate" in the oldest
// store). The saved rate is applied once per run, by the first instance that asks; the half screen size recorded
// at the run's first start is the floor, so the resolution never drops below half.
//
// The measurement runs on unscaled time, so a paused game (time scale 0 during cut-ins) neither stalls it nor
// reads as an endless frame rate.

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace qv {

class ResolutionAdjustment final : public platform::Component {
 public:
  static constexpr std::string_view SavedRateTag = "SavedRate";
  static constexpr std::string_view DefaultScreenHalfHeightTag = "DefaultScreenHalfHeight";
  static constexpr std::string_view DefaultScreenHalfWidthTag = "DefaultScreenHalfWidth";
  // Below this median frame rate the game is too slow.
  static constexpr float MinimumFrameRate = 50;
  // What a slow measurement multiplies the resolution by.
  static constexpr float DownRate = 0.8f;

  // Set in the scene.
  bool isLoadOnly = false;  // only applies the saved rate, measures nothing
  float offsetTime = 2;     // seconds before measuring
  int measurementFrameCount = 90;

  void Start() override;
  void OnDestroy() override;

  bool DownResolution() const { return downResolution; }
  bool IsMeasuring() const { return measuring; }

  // Sets the resolution to the current size times `rate` (truncated), never below the recorded half size.
  static void ChangeResolution(float rate);
  // Applies the stored rate, once per launch.
  static void LoadAndChangeResolution();
  // The stored rate; 1 when none is stored or it cannot be read.
  static float SavedRate();

 private:
  void StartMeasurement();
  void Judge();

  bool downResolution = false;
  bool measuring = false;
  std::vector<float> frameTimes;
  static bool& LoadedRate();  // whether this launch has applied the saved rate
};

}  // namespace qv
