#pragma once
// The player's reincarnation points: owns the value, shows it in both layouts and announces every change. The
// main scene's driver loads and saves the value.

#include <functional>
#include <string>

#include "core/extensions/SceneSingleton.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"
#include "currency/MainSceneEvents.h"
#include "platform/scene/Ref.h"
#include "platform/ui/UiText.h"

namespace qv {

class ReincarnationPointManager : public SceneSingleton<ReincarnationPointManager> {
 public:
  static constexpr int PointTextLandscapeFormatId = 14001;
  static constexpr int PpointTextPortraitFormatId = 14002;

  // Set by the scene.
  platform::Ref<platform::Text> pointTextLandscape;
  platform::Ref<platform::Text> pointTextPortrait;
  // Counts an added amount in the statistics (the main scene's driver); empty, nothing is counted.
  std::function<void(StatisticsCategory category, const InfiniteFloat& value)> addStatistics;

  void Awake() override;

  void ChangePoint(InfiniteFloat point);
  void AddPoint(InfiniteFloat point, bool isAddStatistics);
  // A result below zero becomes exactly zero.
  void SubPoint(InfiniteFloat point);
  void UpdateUI(InfiniteFloat ownPoint);

  InfiniteFloat OwnPoint() const { return ownPoint; }
  UpdateReincarnationPointEvent& OnUpdatePoint() { return onUpdatePoint; }

 private:
  void Changed();

  UpdateReincarnationPointEvent onUpdatePoint;
  InfiniteFloat ownPoint = InfiniteFloat::Zero();
  std::string pointTextLandscapeFormat = "{0}";
  std::string pointTextPortraitFormat = "{0}";
};

}  // namespace qv
