/*
 * Lowers the rendering resolution on devices that run too slowly. Start records half the screen
 * size, applies the stored rate and starts a routine that collects frame times; Judge turns them
 * into a yes or no, and OnDestroy acts on it. The half size must be recorded before any change,
 * since it is the floor for every later one.
 */
#include "presentation/display/ResolutionAdjustment.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "core/save/LocalCacheManager.h"
#include "core/save/OlderStorage.h"
#include "platform/io/Log.h"
#include "platform/render/Screen.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Routine.h"
#include "platform/scene/Time.h"

namespace qv {

using platform::Screen::Height;
using platform::Screen::Width;

// A stored 1.5, a zero or a NaN gives 1 with a warning, as does a read that throws.
float ResolutionAdjustment::SavedRate() {
  try {
    if (!DataManager::Exists(SavedRateTag)) return 1;
    float rate = DataManager::Load<float>(SavedRateTag);
    // A rate outside (0, 1] is no rate this game wrote.
    if (std::isfinite(rate) && rate > 0 && rate <= 1) return rate;
    platform::Log::Warning("The stored display rate {} is not a rate; full resolution is used", rate);
  } catch (const std::exception& e) {
    platform::Log::Warning("The stored display rate cannot be read ({}); full resolution is used", e.what());
  }
  return 1;
}

// The rate applies to the current size, so calls add up: 1920x1080 at 0.8 becomes 1536x864, and
// again 1228x691. With a recorded half height of 540, a height of 552 would give 441 and is raised
// to 540.
void ResolutionAdjustment::ChangeResolution(float rate) {
  int halfHeight = LocalCacheManager::Load<int>(DefaultScreenHalfHeightTag, 1);
  int halfWidth = LocalCacheManager::Load<int>(DefaultScreenHalfWidthTag, 1);
  int height = std::max(static_cast<int>(static_cast<float>(Height()) * rate), halfHeight);
  int width = std::max(static_cast<int>(static_cast<float>(Width()) * rate), halfWidth);
  platform::Screen::SetResolution(width, height, false);
}

namespace {
struct LoadedRateState {
  bool loaded = false;
};
}  // namespace

// Kept in the current engine's state, so it belongs to that engine and not to one component.
bool& ResolutionAdjustment::LoadedRate() { return platform::Engine::Current().Get<LoadedRateState>().loaded; }

void ResolutionAdjustment::LoadAndChangeResolution() {
  if (LoadedRate() || !DataManager::Exists(SavedRateTag)) return;
  ChangeResolution(SavedRate());
  LoadedRate() = true;
}

void ResolutionAdjustment::Start() {
  if (!LocalCacheManager::Exists(DefaultScreenHalfHeightTag)) {
    LocalCacheManager::Save(DefaultScreenHalfHeightTag, Height() >> 1);
    LocalCacheManager::Save(DefaultScreenHalfWidthTag, Width() >> 1);
  }
  if (isLoadOnly) return;
  LoadAndChangeResolution();
  // At the floor height there is nothing left to lower, so no measurement starts.
  if (LocalCacheManager::Load<int>(DefaultScreenHalfHeightTag) < Height()) StartMeasurement();
}

void ResolutionAdjustment::StartMeasurement() {
  measuring = true;
  frameTimes.clear();
  frameTimes.reserve(static_cast<std::size_t>(std::max(0, measurementFrameCount)));
  // Our engine has no start-up splash screen to wait for: the offset wait comes first.
  auto waited = std::make_shared<bool>(false);
  // Each call is one step: first the wait, then one frame time per frame, then the judgement. The
  // flag is shared so that copies of the function agree on it.
  StartRoutine(platform::Routine::FromFunction([this, waited] {
    if (!*waited) {
      *waited = true;
      return platform::Yield::RealtimeSeconds(offsetTime);
    }
    if (static_cast<int>(frameTimes.size()) < measurementFrameCount) {
      frameTimes.push_back(platform::Time::unscaledDeltaTime());
      return platform::Yield::NextFrame();
    }
    Judge();
    return platform::Yield::Done();
  }));
}

void ResolutionAdjustment::Judge() {
  measuring = false;
  if (frameTimes.empty()) return;
  std::sort(frameTimes.begin(), frameTimes.end());
  // The median keeps a few long frames from deciding: with 90 samples it is entry 45 after
  // sorting. A median of 0.025 s means 40 frames per second, which is too slow.
  float median = frameTimes[frameTimes.size() / 2];
  if (median > 0 && 1 / median < MinimumFrameRate) downResolution = true;
}

void ResolutionAdjustment::OnDestroy() {
  try {
    if (isLoadOnly) {
      LoadAndChangeResolution();
    } else if (downResolution) {
      // The stored rate is cumulative, 0.8 becoming 0.64, while the current size is multiplied by
      // DownRate alone. The size changes first, so a failed write still leaves this run lowered.
      float rate = SavedRate() * DownRate;
      ChangeResolution(DownRate);
      DataManager::Save(SavedRateTag, rate);
    }
  } catch (const std::exception& e) {
    platform::Log::Warning("The lowered display rate could not be stored: {}", e.what());
  }
}

}  // namespace qv
