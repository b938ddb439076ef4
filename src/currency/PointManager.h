#pragma once
// The player's points: owns the value, shows it on the point counters of both layouts and announces every change.
// The main scene's driver loads and saves the value; this manager never touches storage.

#include <functional>
#include <string>
#include <vector>

#include "core/extensions/SceneSingleton.h"
#include "core/numbers/InfiniteFloat.h"
#include "core/types/StatisticsCategory.h"
#include "currency/MainSceneEvents.h"
#include "platform/scene/Ref.h"
#include "presentation/widgets/TextWithCountUpInfiniteFloatLocalize.h"

namespace qv {

class PointManager : public SceneSingleton<PointManager> {
 public:
  static constexpr int PointTextFormatId = 12001;

  // Set by the scene.
  float duration = 0.5f;
  std::vector<platform::Ref<TextWithCountUpInfiniteFloatLocalize>> pointTextArray;
  // Counts an added amount in the statistics (the main scene's driver); empty, nothing is counted.
  std::function<void(StatisticsCategory category, const InfiniteFloat& value)> addStatistics;

  void Awake() override;

  // Sets the value and the texts at once (the stored points at the start of the scene).
  void ChangePoint(InfiniteFloat point);
  // Adds, counts the statistic, counts the texts up.
  void AddPoint(InfiniteFloat point);
  // Subtracts without a floor (callers check first); active texts count, inactive ones are set at once.
  void SubPoint(InfiniteFloat point);

  InfiniteFloat OwnPoint() const { return ownPoint; }
  UpdatePointEvent& OnUpdatePoint() { return onUpdatePoint; }
  const std::string& PointTextFormat() const { return pointTextFormat; }

 private:
  void CountTexts();

  UpdatePointEvent onUpdatePoint;
  InfiniteFloat ownPoint = InfiniteFloat::Zero();
  std::string pointTextFormat = "{0}";
};

}  // namespace qv
