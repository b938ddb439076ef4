#pragma once
// The main screen's VIP button: once an hour it offers a gem reward for one more rewarded video. The wait is
// worked out every frame from the time of the last reward in the save record, so it holds across restarts; while
// it runs the buttons are disabled and count it down, then they read "free" again.
//
// A video watched to its end pays: the reward's time, the wait and the ad's count are written to the save record
// and saved first, then the gems are credited and the result is shown. A run that dies in between has used the
// hour without the gems; it never pays twice. A video that does not pay changes nothing.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/types/StatisticsCategory.h"
#include "platform/math/Random.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiButton.h"
#include "platform/ui/UiText.h"

namespace qv {

class VipManager : public platform::Component {
 public:
  static constexpr int ButtonTextId = 42001;

  // What the button asks of the main scene.
  struct Links {
    // Counts into the scene's statistics (the driver's one route).
    std::function<void(StatisticsCategory category)> addStatistics;
    // Saves the game as an ordinary (not periodic) save.
    std::function<void()> saveData;
    // Closes the upgrade menu.
    std::function<void()> closeMenu;
  };
  Links links;
  // The current UTC time, packed; empty: the clock of the save record's times.
  std::function<std::int64_t()> utcNow;
  // The roll of the doubling; empty: the shared random source.
  std::unique_ptr<platform::RandomSource> random;

  // [0] landscape, [1] portrait.
  std::vector<platform::Ref<platform::Button>> vipButtonArray;
  std::vector<platform::Ref<platform::Text>> vipButtonTextArray;
  bool isCooldowning = false;

  void Start() override;
  void Update() override;

  // The button's action: the offer, whose yes plays a rewarded video.
  void OnOpenVip();
  // Starts the hour's wait.
  void BeginCooldown();
  // Seconds left of the wait (0 or less: a reward is available).
  double RemainingSeconds() const;
  // The video paid: save, credit, show (see above). Refused while the wait runs.
  void OnRewarded();

 private:
  std::int64_t Now() const;
  void ShowFree();
};

}  // namespace qv
